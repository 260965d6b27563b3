C     -FX=9 pointer assignment: a scalar pointer takes an address, an array pointer the
C     data and the bounds of its target (braced as the body of a logical IF).
      SUBROUTINE S(X, N)
      REAL, POINTER :: P
      REAL, POINTER :: PA(:), PB(:,:)
      REAL, TARGET :: T, TA(10), TB(2,3), TC(0:4)
      CHARACTER(LEN=4), POINTER :: CP(:)
      CHARACTER(LEN=4), TARGET :: CT(5)
      REAL, ALLOCATABLE, TARGET :: AT(:)
      REAL X
      INTEGER N
      P => T
      P => TA(3)
      PA => TA
      PB => TB
      CP => CT
      IF (N .GT. 0) PA => TC
      PA => AT
      X = P + PA(2)
      END
