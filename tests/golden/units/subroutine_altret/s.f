      SUBROUTINE S(A,*,B,*)
      REAL A, B
      INTEGER*2 K
      RETURN
      END
