      SUBROUTINE ERRS(N)
      REAL A(0), B(3:2)
      REAL C(5)
      DIMENSION C(6)
      REAL X(N)
      REAL D(2,*)
      INTEGER E(N=1)
      END
      SUBROUTINE LIMIT
      REAL G(1,2,3,4,5,6,7,8)
      END
