C     bench/vs_gfortran/lu.f - LU factorisation with partial pivoting of a 500 x 500 DOUBLE
C     PRECISION matrix and the two triangular solves, in the column-oriented style of the old
C     linear-algebra libraries (pivot search, scaling and column updates in small routines).
      PROGRAM LUBNCH
      INTEGER N, LDA, NREP
      PARAMETER (N = 500, LDA = 501, NREP = 12)
      DOUBLE PRECISION A(LDA, N), B(N), X(N)
      INTEGER IPVT(N), INFO, I, J, IREP
      DOUBLE PRECISION RESID, S
      DO 40 IREP = 1, NREP
        CALL MATGEN(A, LDA, N, B, IREP)
        CALL DGEFA(A, LDA, N, IPVT, INFO)
        IF (INFO .NE. 0) STOP 'SINGULAR'
        DO 10 I = 1, N
          X(I) = B(I)
   10   CONTINUE
        CALL DGESL(A, LDA, N, IPVT, X)
   40 CONTINUE
C     The residual of the last system, against a fresh copy of the matrix.
      CALL MATGEN(A, LDA, N, B, NREP)
      RESID = 0.0D0
      DO 60 I = 1, N
        S = -B(I)
        DO 50 J = 1, N
          S = S + A(I, J) * X(J)
   50   CONTINUE
        RESID = MAX(RESID, ABS(S))
   60 CONTINUE
      S = 0.0D0
      DO 70 I = 1, N
        S = S + X(I) * I
   70 CONTINUE
      WRITE (*, '(A, ES24.16)') ' LU checksum ', S
      WRITE (*, '(A, ES24.16)') ' LU residual ', RESID
      END

C     A pseudo-random matrix from a linear congruential sequence, and the right-hand side that
C     makes the solution all ones.
      SUBROUTINE MATGEN(A, LDA, N, B, ISEED)
      INTEGER LDA, N, ISEED, I, J, INIT
      DOUBLE PRECISION A(LDA, *), B(*)
      INIT = 1325 + ISEED
      DO 20 J = 1, N
        DO 10 I = 1, N
          INIT = MOD(3125 * INIT, 65536)
          A(I, J) = (INIT - 32768.0D0) / 16384.0D0
   10   CONTINUE
   20 CONTINUE
      DO 30 I = 1, N
        B(I) = 0.0D0
   30 CONTINUE
      DO 50 J = 1, N
        DO 40 I = 1, N
          B(I) = B(I) + A(I, J)
   40   CONTINUE
   50 CONTINUE
      END

      SUBROUTINE DGEFA(A, LDA, N, IPVT, INFO)
      INTEGER LDA, N, IPVT(*), INFO
      DOUBLE PRECISION A(LDA, *)
      DOUBLE PRECISION T
      INTEGER IDAMAX, J, K, KP1, L, NM1
      INFO = 0
      NM1 = N - 1
      DO 60 K = 1, NM1
        KP1 = K + 1
        L = IDAMAX(N - K + 1, A(K, K), 1) + K - 1
        IPVT(K) = L
        IF (A(L, K) .EQ. 0.0D0) THEN
          INFO = K
          GO TO 60
        END IF
        IF (L .NE. K) THEN
          T = A(L, K)
          A(L, K) = A(K, K)
          A(K, K) = T
        END IF
        T = -1.0D0 / A(K, K)
        CALL DSCAL(N - K, T, A(K + 1, K), 1)
        DO 30 J = KP1, N
          T = A(L, J)
          IF (L .NE. K) THEN
            A(L, J) = A(K, J)
            A(K, J) = T
          END IF
          CALL DAXPY(N - K, T, A(K + 1, K), 1, A(K + 1, J), 1)
   30   CONTINUE
   60 CONTINUE
      IPVT(N) = N
      IF (A(N, N) .EQ. 0.0D0) INFO = N
      END

      SUBROUTINE DGESL(A, LDA, N, IPVT, B)
      INTEGER LDA, N, IPVT(*)
      DOUBLE PRECISION A(LDA, *), B(*)
      DOUBLE PRECISION T
      INTEGER K, KB, L, NM1
      NM1 = N - 1
C     Forward: L y = P b.
      DO 20 K = 1, NM1
        L = IPVT(K)
        T = B(L)
        IF (L .NE. K) THEN
          B(L) = B(K)
          B(K) = T
        END IF
        CALL DAXPY(N - K, T, A(K + 1, K), 1, B(K + 1), 1)
   20 CONTINUE
C     Backward: U x = y.
      DO 40 KB = 1, N
        K = N + 1 - KB
        B(K) = B(K) / A(K, K)
        T = -B(K)
        CALL DAXPY(K - 1, T, A(1, K), 1, B(1), 1)
   40 CONTINUE
      END

      INTEGER FUNCTION IDAMAX(N, DX, INCX)
      INTEGER N, INCX, I, IX
      DOUBLE PRECISION DX(*), DMAX
      IDAMAX = 0
      IF (N .LT. 1) RETURN
      IDAMAX = 1
      IF (N .EQ. 1) RETURN
      IX = 1
      DMAX = ABS(DX(1))
      IX = IX + INCX
      DO 10 I = 2, N
        IF (ABS(DX(IX)) .GT. DMAX) THEN
          IDAMAX = I
          DMAX = ABS(DX(IX))
        END IF
        IX = IX + INCX
   10 CONTINUE
      END

      SUBROUTINE DSCAL(N, DA, DX, INCX)
      INTEGER N, INCX, I, IX
      DOUBLE PRECISION DA, DX(*)
      IX = 1
      DO 10 I = 1, N
        DX(IX) = DA * DX(IX)
        IX = IX + INCX
   10 CONTINUE
      END

      SUBROUTINE DAXPY(N, DA, DX, INCX, DY, INCY)
      INTEGER N, INCX, INCY, I, IX, IY
      DOUBLE PRECISION DA, DX(*), DY(*)
      IF (N .LE. 0) RETURN
      IF (DA .EQ. 0.0D0) RETURN
      IF (INCX .EQ. 1 .AND. INCY .EQ. 1) THEN
        DO 10 I = 1, N
          DY(I) = DY(I) + DA * DX(I)
   10   CONTINUE
        RETURN
      END IF
      IX = 1
      IY = 1
      DO 20 I = 1, N
        DY(IY) = DY(IY) + DA * DX(IX)
        IX = IX + INCX
        IY = IY + INCY
   20 CONTINUE
      END
