C     -FX=9 pointer assignments whose sides do not fit.
      SUBROUTINE S(X)
      REAL, POINTER :: P, PA(:)
      REAL, TARGET :: T, TA(10), TB(2,3)
      INTEGER, TARGET :: K
      REAL U, X
      X => T
      P => U
      P => TA
      PA => T
      PA => TB
      P => K
      P => T + 1
      END
