      SUBROUTINE A
      STRUCTURE /T/
      INTEGER I
      END STRUCTURE
      END

      SUBROUTINE B
      STRUCTURE /S/
      STRUCTURE /N/ F
      UNION
      MAP
      RECORD /S/ R
      INTEGER I
      END MAP
      END UNION
      END STRUCTURE
      END STRUCTURE
      STRUCTURE /U/
      RECORD /T/ X
      END STRUCTURE
      STRUCTURE /T/
      RECORD /U/ Y
      END STRUCTURE
      RECORD /S/ V
      END
