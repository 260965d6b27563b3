      SUBROUTINE ONE(D)
      REAL A
      SAVE A, D
      SAVE A
      END
      SUBROUTINE TWO
      SAVE TWO
      END
