C     Local arrays: reversed extents, lower bounds, named-constant bounds.
      PROGRAM DECL
      PARAMETER (N = 4, M = N + 2)
      REAL A(5,10), B(0:9), C(-1:8)
      INTEGER K(N), L(N, 2:M)
      CHARACTER*6 NAMES(3), TAG*2(2,2)
      DOUBLE PRECISION S7(2,2,2,2,2,2,2)
      DIMENSION D(3)
      LOGICAL FLAGS
      DIMENSION FLAGS(2:N)
      END
