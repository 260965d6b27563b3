C     Character data stored into numeric variables copies its bytes.
      SUBROUTINE S(C)
      CHARACTER*4 C
      INTEGER I
      INTEGER*2 K
      I = 'ABCD'
      K = 'AB'
      I = C
      I = 4HWXYZ
      END
