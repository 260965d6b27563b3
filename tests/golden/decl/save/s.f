      SUBROUTINE ONE(D)
      REAL A, B, D
      INTEGER I
      SAVE A, /BLK/
      SAVE :: I
      END
      SUBROUTINE TWO
      REAL X
      CHARACTER*8 C
      SAVE
      END
