      SUBROUTINE ONE
      PARAMETER N = 5, X = 1.5
      PARAMETER S = 'str'
      END
