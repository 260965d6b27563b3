C     bench/vs_gfortran/fft.f - an in-place radix-2 FFT of length 2**16 on COMPLEX data (bit
C     reversal, then butterflies with twiddles from a table), forward and back, repeated.
      PROGRAM FFTBNC
      INTEGER M, N, NREP
      PARAMETER (M = 16, N = 2**M, NREP = 30)
      COMPLEX X(N), W(N / 2)
      INTEGER I, IREP
      REAL PI, ERR
      DOUBLE PRECISION S
      PI = 4.0 * ATAN(1.0)
      DO 10 I = 1, N / 2
        W(I) = CMPLX(COS(2.0 * PI * (I - 1) / N),
     &    -SIN(2.0 * PI * (I - 1) / N))
   10 CONTINUE
      DO 20 I = 1, N
        X(I) = CMPLX(MOD(I * 37, 101) / 50.0 - 1.0,
     &    MOD(I * 53, 103) / 51.0 - 1.0)
   20 CONTINUE
      DO 40 IREP = 1, NREP
        CALL FFT(X, N, M, W, .FALSE.)
        CALL FFT(X, N, M, W, .TRUE.)
        DO 30 I = 1, N
          X(I) = X(I) / N
   30   CONTINUE
   40 CONTINUE
      ERR = 0.0
      S = 0.0D0
      DO 50 I = 1, N
        ERR = MAX(ERR, ABS(X(I) - CMPLX(MOD(I * 37, 101) / 50.0 - 1.0,
     &    MOD(I * 53, 103) / 51.0 - 1.0)))
        S = S + REAL(X(I)) * MOD(I, 7) + AIMAG(X(I)) * MOD(I, 5)
   50 CONTINUE
      CALL FFT(X, N, M, W, .FALSE.)
      DO 60 I = 1, N, 97
        S = S + ABS(X(I))
   60 CONTINUE
      WRITE (*, '(A, ES24.16)') ' FFT checksum ', S
      WRITE (*, '(A, ES14.6)') ' FFT round trip error ', ERR
      END

C     X(1:N) transformed in place, N = 2**M; W(K) = EXP(-2 PI I (K-1) / N); INV conjugates the
C     twiddles (the inverse transform without the 1/N).
      SUBROUTINE FFT(X, N, M, W, INV)
      INTEGER N, M
      COMPLEX X(N), W(N / 2)
      LOGICAL INV
      COMPLEX T, WK
      INTEGER I, J, K, L, LE, LE2, IP, ISTEP
C     Bit reversal.
      J = 1
      DO 30 I = 1, N - 1
        IF (I .LT. J) THEN
          T = X(J)
          X(J) = X(I)
          X(I) = T
        END IF
        K = N / 2
   20   IF (K .LT. J) THEN
          J = J - K
          K = K / 2
          GO TO 20
        END IF
        J = J + K
   30 CONTINUE
C     Butterflies: stage L joins pairs LE2 apart.
      DO 60 L = 1, M
        LE = 2**L
        LE2 = LE / 2
        ISTEP = N / LE
        DO 50 K = 1, LE2
          WK = W((K - 1) * ISTEP + 1)
          IF (INV) WK = CONJG(WK)
          DO 40 I = K, N, LE
            IP = I + LE2
            T = X(IP) * WK
            X(IP) = X(I) - T
            X(I) = X(I) + T
   40     CONTINUE
   50   CONTINUE
   60 CONTINUE
      END
