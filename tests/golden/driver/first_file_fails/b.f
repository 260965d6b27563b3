      SUBROUTINE B
      INTEGER I
      END
