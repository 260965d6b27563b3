      SUBROUTINE ADD(N, K)
      N = N + K
      END
