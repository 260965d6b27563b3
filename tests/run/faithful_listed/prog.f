C     The program of the profile's promise: list-directed output, REAL
C     constants and intrinsics, a DO whose limit changes, STOP with a code;
C     standard output, standard error and exit status as gfortran's.
      PROGRAM LISTED
      REAL RCON
      INTEGER I, K, N
      RCON = 99.99
      PRINT *, RCON - 99.99, TAN(0.3), EXP(0.7)
      K = 3
      N = 0
      DO 40 I = 1, K
         K = 10
         N = N + 1
   40 CONTINUE
      PRINT *, 'trips', N, I
      STOP 7
      END
