      SUBROUTINE ONE
C     M is 1024 only when N keeps all 64 bits; 0 would make J divide by zero
      PARAMETER (N = 2**40, M = N/2**30)
      PARAMETER (J = 1/M, K = N + 2147483647)
      END
