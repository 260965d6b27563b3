      SUBROUTINE T(I, C)
      INTEGER*2 I, J
      CHARACTER*(*) C
      CHARACTER*10 D
      END
