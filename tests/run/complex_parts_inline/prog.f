C     The parts of a COMPLEX in REAL arithmetic (REAL, AIMAG and ABS of a
C     COMPLEX*8 are REAL values, so products of them round to REAL before
C     a DOUBLE PRECISION sum takes them), and the operations the library
C     writes inline: COMPLEX arithmetic, integer and real powers with
C     constant and variable exponents, MOD with constant divisors.
      PROGRAM PARTS
      COMPLEX Z, W, V
      DOUBLE COMPLEX DZ
      DOUBLE PRECISION S
      REAL X, R
      INTEGER I, K, N
      Z = (0.1, 0.7)
      W = (-1.3, 0.45)
      DZ = (0.1D0, 0.7D0)
      S = REAL(Z) * 3
      WRITE (*, 10) 'REAL*3 ', S
      S = AIMAG(Z) * 3
      WRITE (*, 10) 'AIMAG*3', S
      S = ABS(Z) * 3
      WRITE (*, 10) 'ABS*3  ', S
      S = 1.0D0 + REAL(Z) / 3 + AIMAG(W) * AIMAG(Z)
      WRITE (*, 10) 'SUM    ', S
      S = DBLE(Z) * 3
      WRITE (*, 10) 'DBLE*3 ', S
      S = DBLE(DZ) * 3 + DIMAG(DZ) / 7
      WRITE (*, 10) 'DZ     ', S
      R = REAL(Z * W) * 0.3 + AIMAG(Z / W)
      WRITE (*, 10) 'R      ', DBLE(R)
      V = Z * W - Z / W + CONJG(W) + (-Z)
      WRITE (*, 20) 'V      ', V
      V = (Z + W)**3 - Z**(-2)
      WRITE (*, 20) 'ZPOW   ', V
      IF (Z .EQ. (0.1, 0.7) .AND. Z .NE. W) WRITE (*, '(A)') ' EQ NE'
      X = 1.1
      DO 30 N = -3, 5
        S = X**N
        WRITE (*, 40) N, X**N, S, (1.1D0)**N, 3**N, (-2)**N
   30 CONTINUE
      S = X**5 + X**(-3) + 1.1D0**7 + X**0
      WRITE (*, 10) 'POWERS ', S
      DO 50 I = -7, 7, 3
        K = MOD(I, 4) + MOD(I, -3) * 10 + MOD(I * 3125, 65536) * 100
        WRITE (*, 60) I, K, MOD(I, 1), MOD(I, -1)
   50 CONTINUE
   10 FORMAT (1X, A, ES24.16)
   20 FORMAT (1X, A, 2ES16.8)
   40 FORMAT (1X, I3, 3ES24.16, 2I6)
   60 FORMAT (1X, 4I10)
      END
