C     F90 forms of END name the unit only with -FX=9: without it the note says so.
      SUBROUTINE S
      END SUBROUTINE S
      REAL FUNCTION F(X)
      F = X
      END FUNCTION
      PROGRAM P
      END PROGRAM P
