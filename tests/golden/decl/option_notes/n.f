C     Forms refused only because the option that accepts them is off.
      PROGRAM N
      IMPLICIT NONE
      INTEGER*2 I
      COMPLEX*16 Z
      DOUBLE COMPLEX D
      BYTE B
      NAMELIST /NL/ I
      STRUCTURE /S/
      AUTOMATIC K
      ACCEPT *, I
      STATIC = 1
      DO WHILE (I .LT. 3)
      END DO
      DO J = 1, 2
      END DO
      END
