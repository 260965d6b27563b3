      SUBROUTINE ERRS(A)
      INTEGER V
      STRUCTURE /S/
         INTEGER I
      END STRUCTURE
      RECORD /S/ R
      NAMELIST X
      NAMELIST /A1/ /B1/ X
      NAMELIST /V/ X
      NAMELIST /G/ A
      NAMELIST /G/ X
      NAMELIST /G2 X
      NAMELIST / / X
      NAMELIST /G3/ X, 5
      NAMELIST /G4/ X, R
      END
