C     bench/vs_gfortran/matmul.f - C = A B for 500 x 500 matrices in the three loop orders
C     (IJK: dot products, IKJ: rows, JKI: columns), in REAL and in DOUBLE PRECISION; the
C     standard input chooses one of the six (1-3 REAL, 4-6 DOUBLE PRECISION, in that order),
C     done NREP times.
      PROGRAM MMBNCH
      INTEGER N, NREP
      PARAMETER (N = 500, NREP = 4)
      REAL SA(N, N), SB(N, N), SC(N, N)
      DOUBLE PRECISION DA(N, N), DB(N, N), DC(N, N)
C     9 MB of matrices: static, as gfortran makes them, not on the translated main's stack.
      SAVE SA, SB, SC, DA, DB, DC
      INTEGER I, J, KASE, IREP
      CHARACTER*10 NAMES(6)
      DATA NAMES /'REAL IJK', 'REAL IKJ', 'REAL JKI', 'DOUBLE IJK',
     &  'DOUBLE IKJ', 'DOUBLE JKI'/
      DO 20 J = 1, N
        DO 10 I = 1, N
          DA(I, J) = MOD(I * 7 + J * 13, 17) / 16.0D0 - 0.5D0
          DB(I, J) = MOD(I * 11 + J * 5, 19) / 18.0D0 - 0.5D0
          SA(I, J) = REAL(DA(I, J))
          SB(I, J) = REAL(DB(I, J))
   10   CONTINUE
   20 CONTINUE
      READ (*, *) KASE
      DO 30 IREP = 1, NREP
        IF (KASE .EQ. 1) CALL SIJK(SA, SB, SC, N)
        IF (KASE .EQ. 2) CALL SIKJ(SA, SB, SC, N)
        IF (KASE .EQ. 3) CALL SJKI(SA, SB, SC, N)
        IF (KASE .EQ. 4) CALL DIJK(DA, DB, DC, N)
        IF (KASE .EQ. 5) CALL DIKJ(DA, DB, DC, N)
        IF (KASE .EQ. 6) CALL DJKI(DA, DB, DC, N)
   30 CONTINUE
      IF (KASE .LE. 3) CALL SSUM(NAMES(KASE), SC, N)
      IF (KASE .GE. 4) CALL DSUM(NAMES(KASE), DC, N)
      END

      SUBROUTINE SIJK(A, B, C, N)
      INTEGER N, I, J, K
      REAL A(N, N), B(N, N), C(N, N), S
      DO 30 I = 1, N
        DO 20 J = 1, N
          S = 0.0
          DO 10 K = 1, N
            S = S + A(I, K) * B(K, J)
   10     CONTINUE
          C(I, J) = S
   20   CONTINUE
   30 CONTINUE
      END

      SUBROUTINE SIKJ(A, B, C, N)
      INTEGER N, I, J, K
      REAL A(N, N), B(N, N), C(N, N), T
      DO 5 J = 1, N
        DO 4 I = 1, N
          C(I, J) = 0.0
    4   CONTINUE
    5 CONTINUE
      DO 30 I = 1, N
        DO 20 K = 1, N
          T = A(I, K)
          DO 10 J = 1, N
            C(I, J) = C(I, J) + T * B(K, J)
   10     CONTINUE
   20   CONTINUE
   30 CONTINUE
      END

      SUBROUTINE SJKI(A, B, C, N)
      INTEGER N, I, J, K
      REAL A(N, N), B(N, N), C(N, N), T
      DO 30 J = 1, N
        DO 5 I = 1, N
          C(I, J) = 0.0
    5   CONTINUE
        DO 20 K = 1, N
          T = B(K, J)
          DO 10 I = 1, N
            C(I, J) = C(I, J) + A(I, K) * T
   10     CONTINUE
   20   CONTINUE
   30 CONTINUE
      END

      SUBROUTINE DIJK(A, B, C, N)
      INTEGER N, I, J, K
      DOUBLE PRECISION A(N, N), B(N, N), C(N, N), S
      DO 30 I = 1, N
        DO 20 J = 1, N
          S = 0.0D0
          DO 10 K = 1, N
            S = S + A(I, K) * B(K, J)
   10     CONTINUE
          C(I, J) = S
   20   CONTINUE
   30 CONTINUE
      END

      SUBROUTINE DIKJ(A, B, C, N)
      INTEGER N, I, J, K
      DOUBLE PRECISION A(N, N), B(N, N), C(N, N), T
      DO 5 J = 1, N
        DO 4 I = 1, N
          C(I, J) = 0.0D0
    4   CONTINUE
    5 CONTINUE
      DO 30 I = 1, N
        DO 20 K = 1, N
          T = A(I, K)
          DO 10 J = 1, N
            C(I, J) = C(I, J) + T * B(K, J)
   10     CONTINUE
   20   CONTINUE
   30 CONTINUE
      END

      SUBROUTINE DJKI(A, B, C, N)
      INTEGER N, I, J, K
      DOUBLE PRECISION A(N, N), B(N, N), C(N, N), T
      DO 30 J = 1, N
        DO 5 I = 1, N
          C(I, J) = 0.0D0
    5   CONTINUE
        DO 20 K = 1, N
          T = B(K, J)
          DO 10 I = 1, N
            C(I, J) = C(I, J) + A(I, K) * T
   10     CONTINUE
   20   CONTINUE
   30 CONTINUE
      END

C     A checksum that weighs every element by its place.
      SUBROUTINE SSUM(NAME, C, N)
      CHARACTER*(*) NAME
      INTEGER N, I, J
      REAL C(N, N)
      DOUBLE PRECISION S
      S = 0.0D0
      DO 20 J = 1, N
        DO 10 I = 1, N
          S = S + C(I, J) * MOD(I + 3 * J, 11)
   10   CONTINUE
   20 CONTINUE
      WRITE (*, '(1X, A, ES24.16)') NAME, S
      END

      SUBROUTINE DSUM(NAME, C, N)
      CHARACTER*(*) NAME
      INTEGER N, I, J
      DOUBLE PRECISION C(N, N), S
      S = 0.0D0
      DO 20 J = 1, N
        DO 10 I = 1, N
          S = S + C(I, J) * MOD(I + 3 * J, 11)
   10   CONTINUE
   20 CONTINUE
      WRITE (*, '(1X, A, ES24.16)') NAME, S
      END
