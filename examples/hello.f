C     A first program for KORVA.
      PROGRAM HELLO
      INTEGER N
      REAL X
      CHARACTER*12 NAME
      END
