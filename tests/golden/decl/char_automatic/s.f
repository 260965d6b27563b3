C     Automatic CHARACTER lengths: x_L set on entry for locals (a VLA) and
C     for a dummy declared with a run-time length.
      SUBROUTINE S(N, D)
      CHARACTER*(N) T, D, A(2)*(N+1)
      T = D
      A(1) = T
      END
