C     TRIP COUNTS OF REAL AND DOUBLE PRECISION DO LOOPS AS GFORTRAN
C     ROUNDS THEM: (LIMIT - START) / STEP TRUNCATED, PLUS ONE. THE SUM
C     LIMIT - START + STEP WOULD ROUND OVER A WHOLE NUMBER IN SOME OF
C     THESE; UPWARD, DOWNWARD, CONSTANT AND VARIABLE BOUNDS, AND LOOPS
C     THAT DO NOT RUN.
      PROGRAM DORT
      REAL A(6), B(6), C(6), X
      DOUBLE PRECISION D, DA, DB, DC
      DATA A /0.1, 0.0, 1.0, 0.2, 0.5, 1.0/
      DATA B /1.0, 2.1, 0.1, 0.9, 0.5, 0.0/
      DATA C /0.3, 0.3, -0.3, 0.7, 0.1, 0.1/
      DO 20 K = 1, 6
         N = 0
         DO 10 X = A(K), B(K), C(K)
            N = N + 1
   10    CONTINUE
         WRITE (6, 900) A(K), B(K), C(K), N, X
   20 CONTINUE
      N = 0
      DO 30 X = 0.1, 1.0, 0.3
         N = N + 1
   30 CONTINUE
      WRITE (6, 900) 0.1, 1.0, 0.3, N, X
      DA = 0.1D0
      DB = 1.0D0
      DC = 0.1D0
      N = 0
      DO 40 D = DA, DB, DC
         N = N + 1
   40 CONTINUE
      WRITE (6, 910) N, D
      N = 0
      DO 50 D = 1.0D0, 0.0D0, -1.0D0/3.0D0
         N = N + 1
   50 CONTINUE
      WRITE (6, 910) N, D
  900 FORMAT (1X, 3F6.2, I4, F12.7)
  910 FORMAT (1X, I4, F20.15)
      END
