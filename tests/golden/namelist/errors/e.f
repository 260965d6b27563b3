      SUBROUTINE ERRS(A)
      INTEGER V
      NAMELIST X
      NAMELIST /A1/ /B1/ X
      NAMELIST /V/ X
      NAMELIST /G/ A
      NAMELIST /G/ X
      NAMELIST /G2 X
      NAMELIST / / X
      NAMELIST /G3/ X, 5
      END
