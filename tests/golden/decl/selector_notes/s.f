C     Type selectors need -FX=9; without it the statement is read as an assignment.
      PROGRAM S
      DIMENSION LOGICAL(2)
      CHARACTER(LEN=8) C
      CHARACTER(2) E
      CHARACTER(LEN=*) F
      INTEGER(KIND=4) K4
      REAL(4) R4
      LOGICAL(2) = .TRUE.
      DOUBLE PRECISION(1) = 2
      END
