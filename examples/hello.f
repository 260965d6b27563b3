C     A first program for KORVA: a main program and a subroutine. The main program computes
C     a sum of squares and the area of a circle with assignments. It prints nothing yet
C     (printing comes with the PRINT statement): a run just ends with status 0.
      PROGRAM HELLO
      INTEGER N, SUMSQ
      REAL R, AREA
      CHARACTER*12 NAME
      N = 4
      SUMSQ = N*(N + 1)*(2*N + 1)/6
      R = 1.5
      AREA = 3.14159265*R*R
      NAME = 'HELLO, KORVA'
      END

      SUBROUTINE SCALE(A, N)
C     Scales A by N.
      INTEGER N
      DOUBLE PRECISION A
      A = A*N
      END
