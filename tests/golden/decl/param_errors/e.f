      SUBROUTINE ONE(D)
      PARAMETER N = 5
      PARAMETER (D = 1)
      PARAMETER (I = J)
      PARAMETER (X = SQRT(2.0))
      PARAMETER (L = 1, L = 2)
      CHARACTER*4 C
      PARAMETER (C = 1.5)
      PARAMETER (K = 1/0)
      END
