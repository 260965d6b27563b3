C     DO loops whose limit lies within one step of the largest or smallest value of the loop
C     variable: a step other than 1 or -1 runs the iteration count and leaves the variable
C     wrapped past the limit, as gfortran does; ordinary stepped loops keep their final values.
      PROGRAM DOHUGE
      INTEGER I, N, IBIG, M, K
      INTEGER*2 I2
      PARAMETER (IBIG = 2147483647)
      N = 0
      DO 10 I = IBIG-5, IBIG, 2
         N = N + 1
         IF (N .GT. 10) GO TO 11
   10 CONTINUE
   11 PRINT '(A,I5,I13)', 'step 2 to huge   ', N, I
      N = 0
      DO 20 I = IBIG-5, IBIG-1, 3
         N = N + 1
         IF (N .GT. 10) GO TO 21
   20 CONTINUE
   21 PRINT '(A,I5,I13)', 'step 3 near huge ', N, I
      N = 0
      M = IBIG
      DO 30 I = 1, M, IBIG/2
         N = N + 1
         IF (N .GT. 10) GO TO 31
   30 CONTINUE
   31 PRINT '(A,I5,I13)', 'variable limit   ', N, I
      N = 0
      DO 40 I = -IBIG+3, -IBIG-1, -2
         N = N + 1
         IF (N .GT. 10) GO TO 41
   40 CONTINUE
   41 PRINT '(A,I5,I13)', 'down to smallest ', N, I
      N = 0
      DO 50 I2 = 32760, 32767, 4
         N = N + 1
         IF (N .GT. 10) GO TO 51
   50 CONTINUE
   51 PRINT '(A,I5,I13)', 'integer*2        ', N, I2
      K = 0
      M = 10
      DO 60 I = 1, M, 3
         K = K + I
   60 CONTINUE
      PRINT '(A,I5,I13)', 'ordinary         ', K, I
      DO 70 I = M, 1, -4
         K = K + I
   70 CONTINUE
      PRINT '(A,I5,I13)', 'ordinary down    ', K, I
      N = 0
      DO 80 I = IBIG-2, IBIG
         N = N + 1
         IF (N .GT. 10) GO TO 81
   80 CONTINUE
   81 PRINT '(A,I5)', 'step 1 to huge runs on', N
      END
