      SUBROUTINE OV(P, N)
      INTEGER N, I
      REAL V(100), W(0:9), M(2,2), P(N)
      INTEGER IV(10)
      CHARACTER*2 C(5)
      V(I) = P(I+1) + W(I) + IV(3)
      RETURN
      END
