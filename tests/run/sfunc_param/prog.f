C     Statement functions and PARAMETER expressions in assignments,
C     called from main.c (which prints the results until PRINT
C     translates). -CT=s keeps REAL constants single precision in C,
C     as they are in FORTRAN.
      SUBROUTINE SFUNCS(X, I, C, R1, R2, R3, I1, I2, S)
      REAL X, R1, R2, R3, HALF, PI
      INTEGER I, I1, I2, N, M
      CHARACTER*(*) C, S
      CHARACTER*5 NAME
      CHARACTER*3 MID
      PARAMETER (N = 3, M = N * 4 + 1, HALF = 1.0 / 2)
      PARAMETER (PI = 3.14159265, NAME = 'KORVA')
      F(Y) = Y * Y + N
      G(Y, K) = F(Y) / K + HALF
      IK(J) = J ** 2 - M
      MID(J) = C(J:J+2)
      R1 = F(X)
      R2 = G(X + 1, I)
      R3 = PI * X ** N - M / 2
      I1 = IK(I) + M
      I2 = IK(IK(I)) / N
      S = MID(I) // NAME
      END
