      SUBROUTINE ONE
      REAL A, B, C, E
      AUTOMATIC A
      STATIC B, C
      END
      SUBROUTINE TWO(D)
      REAL X
      STATIC X
      AUTOMATIC X
      END
      SUBROUTINE THREE(D)
      AUTOMATIC D
      END
