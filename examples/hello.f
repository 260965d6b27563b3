C     A first program for KORVA: a main program and a subroutine,
C     declarations only for now.
      PROGRAM HELLO
      INTEGER N
      REAL X
      CHARACTER*12 NAME
      END

      SUBROUTINE SCALE(A, N)
C     Scales A by N.
      INTEGER N
      DOUBLE PRECISION A
      LOGICAL DONE
      END
