C     COMMON members take their values once, in BLOCK DATA (run by the
C     program's start-up) or in a program unit; elsewhere DATA for a
C     COMMON member draws a warning.
      BLOCK DATA
      COMMON /C1/ I, X(3), S
      CHARACTER*4 S
      DATA I /7/, X /1.0, 2*2.5/, S /'AB'/
      END
      SUBROUTINE SUB
      COMMON /C2/ K
      DATA K /9/
      K = K + 1
      END
