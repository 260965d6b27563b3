C     Defined after the calls that taught their prototypes.
      SUBROUTINE LATE(N)
      N = 0
      END
      SUBROUTINE LATER(N, M)
      INTEGER N, M
      M = N
      END
