      SUBROUTINE ONE
      INTEGER N, M
      PARAMETER (N = 10, M = N + 1)
      CHARACTER*(*) C
      CHARACTER*5 D
      CHARACTER*2 E
      PARAMETER (C = 'abc', D = C, E = 'wxyz', K = -3)
      REAL X
      LOGICAL L
      PARAMETER (X = 2, L = .TRUE., Y = 1.5E0*N)
      END
      SUBROUTINE TWO
      PARAMETER (N = 10, M = N + 1)
      END
      SUBROUTINE THREE
      PARAMETER (N = 20, M = N + 1)
      END
