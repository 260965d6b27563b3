      SUBROUTINE OV(P, N)
      INTEGER N
      REAL V(100), W(0:9), M(2,2), P(N)
      INTEGER IV(10)
      CHARACTER*2 C(5)
      RETURN
      END
