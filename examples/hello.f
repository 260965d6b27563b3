C     A first program for KORVA: a main program and a subroutine. The main program computes a
C     sum of squares and the area of a circle, passes a value to a subroutine and prints the
C     results with formatted WRITE statements.
      PROGRAM HELLO
      INTEGER N, SUMSQ
      REAL R, AREA
      DOUBLE PRECISION X
      CHARACTER*12 NAME
      N = 4
      SUMSQ = N*(N + 1)*(2*N + 1)/6
      R = 1.5
      AREA = 3.14159265*R*R
      NAME = 'HELLO, KORVA'
      X = 2.5D0
      CALL SCALE(X, N)
      WRITE (*, '(A)') NAME
      WRITE (*, '(A,I3,A,I4)') 'SUM OF SQUARES TO', N, ':', SUMSQ
      WRITE (*, '(A,F5.2,A,F8.4)') 'CIRCLE OF RADIUS', R, ':', AREA
      WRITE (*, '(A,F6.2)') 'X SCALED BY N:', X
      END

      SUBROUTINE SCALE(A, N)
C     Scales A by N.
      INTEGER N
      DOUBLE PRECISION A
      A = A*N
      END
