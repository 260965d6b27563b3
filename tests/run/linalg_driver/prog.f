*     LINALG - a driver for a small dense linear-algebra library in the
*     style of the classic packages: LU factorisation with partial
*     pivoting, triangular solves, condition estimate, a COMPLEX*16
*     solver, BLAS-like kernels, argument checks that report through an
*     XERBLA-style routine, and call statistics kept in COMMON.
*
      PROGRAM LINALG
      INTEGER LDA, NMAX
      PARAMETER (LDA = 8, NMAX = 8)
      DOUBLE PRECISION A(LDA,NMAX), AF(LDA,NMAX), B(NMAX), X(NMAX)
      DOUBLE PRECISION R(NMAX), RNORM, ANORM, RCOND, DNRM2, DASUM
      COMPLEX*16 ZA(LDA,NMAX), ZB(NMAX), ZX(NMAX), ZR(NMAX), ZDOTU
      INTEGER IPIV(NMAX), INFO, N, I, J, K
      INTEGER*2 NTEST
      INTEGER*4 NFAIL
      COMMON /STATS/ NCALLS(6), LASTER
      INTEGER NCALLS, LASTER
      CHARACTER*6 LASTNM
      COMMON /STATC/ LASTNM
      EXTERNAL DNRM2, DASUM, ZDOTU
*
      DO 5 I = 1, 6
         NCALLS(I) = 0
    5 CONTINUE
      LASTER = 0
      LASTNM = ' '
      NTEST = 0
      NFAIL = 0
*
*     Real systems of orders 1 to 6: Hilbert-like matrices plus a
*     diagonal shift, with a known solution X(I) = I.
*
      DO 40 N = 1, 6
         DO 20 J = 1, N
            DO 10 I = 1, N
               A(I,J) = 1.0D0 / DBLE(I + J - 1)
               IF (I .EQ. J) A(I,J) = A(I,J) + DBLE(N)
   10       CONTINUE
   20    CONTINUE
         DO 25 I = 1, N
            X(I) = DBLE(I)
   25    CONTINUE
         CALL DGEMV('N', N, N, 1.0D0, A, LDA, X, 0.0D0, B)
         CALL DLACPY(N, N, A, LDA, AF, LDA)
         ANORM = 0.0D0
         DO 30 J = 1, N
            ANORM = MAX(ANORM, DASUM(N, A(1,J), 1))
   30    CONTINUE
         CALL DGETRF(N, N, AF, LDA, IPIV, INFO)
         CALL DGETRS('N', N, AF, LDA, IPIV, B, INFO)
         CALL DGECON(N, AF, LDA, ANORM, RCOND)
         DO 35 I = 1, N
            R(I) = B(I) - DBLE(I)
   35    CONTINUE
         RNORM = DNRM2(N, R, 1)
         NTEST = NTEST + 1
         IF (RNORM .GT. 1.0D-12) NFAIL = NFAIL + 1
         WRITE (*, 9000) N, INFO, RNORM .LE. 1.0D-12, RCOND
         WRITE (*, 9001) (B(I), I = 1, N)
   40 CONTINUE
*
*     A singular matrix: DGETRF reports the zero pivot in INFO.
*
      DO 50 J = 1, 3
         DO 45 I = 1, 3
            AF(I,J) = DBLE(I*J)
   45    CONTINUE
   50 CONTINUE
      CALL DGETRF(3, 3, AF, LDA, IPIV, INFO)
      WRITE (*, 9010) INFO, (IPIV(I), I = 1, 3)
*
*     Argument errors reported through XERBLA.
*
      CALL DGETRF(-1, 3, AF, LDA, IPIV, INFO)
      WRITE (*, 9020) INFO, LASTNM, LASTER
      CALL DGETRF(3, 3, AF, 2, IPIV, INFO)
      WRITE (*, 9020) INFO, LASTNM, LASTER
      CALL DGETRS('Q', 3, AF, LDA, IPIV, B, INFO)
      WRITE (*, 9020) INFO, LASTNM, LASTER
*
*     A complex system of order 4.
*
      N = 4
      DO 70 J = 1, N
         DO 60 I = 1, N
            ZA(I,J) = DCMPLX(DBLE(I - J), DBLE(I + J) / 4.0D0)
            IF (I .EQ. J) ZA(I,J) = ZA(I,J) + (5.0D0, -1.0D0)
   60    CONTINUE
         ZX(J) = DCMPLX(DBLE(J), -DBLE(J))
   70 CONTINUE
      DO 80 I = 1, N
         ZB(I) = ZDOTU(N, ZA(I,1), LDA, ZX, 1)
   80 CONTINUE
      CALL ZGESV(N, ZA, LDA, IPIV, ZB, INFO)
      DO 85 I = 1, N
         ZR(I) = ZB(I) - ZX(I)
   85 CONTINUE
      WRITE (*, 9030) INFO
      DO 90 I = 1, N
         WRITE (*, 9031) I, DBLE(ZB(I)), DIMAG(ZB(I)),
     1                   ABS(ZR(I)) .LT. 1.0D-12
   90 CONTINUE
*
      WRITE (*, 9040) NTEST, NFAIL
      WRITE (*, 9041) (NCALLS(K), K = 1, 6)
 9000 FORMAT (' N=', I2, ' INFO=', I2, ' OK=', L1, ' RCOND=', F10.6)
 9001 FORMAT ('   X =', 6F9.5)
 9010 FORMAT (' SINGULAR: INFO=', I2, ' IPIV=', 3I3)
 9020 FORMAT (' ERROR EXIT: INFO=', I3, ' FROM ', A, ' PARAMETER', I3)
 9030 FORMAT (' ZGESV INFO=', I2)
 9031 FORMAT ('   Z(', I1, ') = (', F10.6, ',', F10.6, ')  OK=', L1)
 9040 FORMAT (' TESTS', I4, '  FAILURES', I4)
 9041 FORMAT (' CALLS', 6I5)
      END
*
      SUBROUTINE XERBLA(SRNAME, INFO)
*     Records an argument error: the routine's name and which argument.
      CHARACTER*(*) SRNAME
      INTEGER INFO
      COMMON /STATS/ NCALLS(6), LASTER
      INTEGER NCALLS, LASTER
      CHARACTER*6 LASTNM
      COMMON /STATC/ LASTNM
      LASTNM = SRNAME
      LASTER = INFO
      NCALLS(6) = NCALLS(6) + 1
      RETURN
      END
*
      LOGICAL FUNCTION LSAME(CA, CB)
      CHARACTER CA, CB
      INTEGER IA, IB
      IA = ICHAR(CA)
      IB = ICHAR(CB)
      IF (IA .GE. 97 .AND. IA .LE. 122) IA = IA - 32
      IF (IB .GE. 97 .AND. IB .LE. 122) IB = IB - 32
      LSAME = IA .EQ. IB
      END
*
      SUBROUTINE DLACPY(M, N, A, LDA, B, LDB)
      INTEGER M, N, LDA, LDB, I, J
      DOUBLE PRECISION A(LDA,*), B(LDB,*)
      DO 20 J = 1, N
         DO 10 I = 1, M
            B(I,J) = A(I,J)
   10    CONTINUE
   20 CONTINUE
      END
*
      SUBROUTINE DGEMV(TRANS, M, N, ALPHA, A, LDA, X, BETA, Y)
*     Y := ALPHA*A*X + BETA*Y (TRANS = 'N') or ALPHA*A'*X + BETA*Y.
      CHARACTER TRANS
      INTEGER M, N, LDA, I, J
      DOUBLE PRECISION ALPHA, BETA, A(LDA,*), X(*), Y(*), TEMP
      LOGICAL LSAME
      COMMON /STATS/ NCALLS(6), LASTER
      INTEGER NCALLS, LASTER
      NCALLS(1) = NCALLS(1) + 1
      DO 10 I = 1, M
         IF (BETA .EQ. 0.0D0) THEN
            Y(I) = 0.0D0
         ELSE
            Y(I) = BETA*Y(I)
         END IF
   10 CONTINUE
      IF (LSAME(TRANS, 'N')) THEN
         DO 30 J = 1, N
            TEMP = ALPHA*X(J)
            DO 20 I = 1, M
               Y(I) = Y(I) + TEMP*A(I,J)
   20       CONTINUE
   30    CONTINUE
      ELSE
         DO 50 J = 1, N
            TEMP = 0.0D0
            DO 40 I = 1, M
               TEMP = TEMP + A(I,J)*X(I)
   40       CONTINUE
            Y(J) = Y(J) + ALPHA*TEMP
   50    CONTINUE
      END IF
      END
*
      DOUBLE PRECISION FUNCTION DASUM(N, DX, INCX)
      INTEGER N, INCX, I, IX
      DOUBLE PRECISION DX(*)
      DASUM = 0.0D0
      IX = 1
      DO 10 I = 1, N
         DASUM = DASUM + DABS(DX(IX))
         IX = IX + INCX
   10 CONTINUE
      END
*
      DOUBLE PRECISION FUNCTION DNRM2(N, X, INCX)
*     Euclidean norm with scaling, so that no square overflows.
      INTEGER N, INCX, I, IX
      DOUBLE PRECISION X(*), SCALE, SSQ, ABSXI
      IF (N .LT. 1) THEN
         DNRM2 = 0.0D0
         RETURN
      END IF
      SCALE = 0.0D0
      SSQ = 1.0D0
      IX = 1
      DO 10 I = 1, N
         IF (X(IX) .NE. 0.0D0) THEN
            ABSXI = ABS(X(IX))
            IF (SCALE .LT. ABSXI) THEN
               SSQ = 1.0D0 + SSQ*(SCALE/ABSXI)**2
               SCALE = ABSXI
            ELSE
               SSQ = SSQ + (ABSXI/SCALE)**2
            END IF
         END IF
         IX = IX + INCX
   10 CONTINUE
      DNRM2 = SCALE*SQRT(SSQ)
      END
*
      INTEGER FUNCTION IDAMAX(N, DX)
      INTEGER N, I
      DOUBLE PRECISION DX(*), DMAX
      IDAMAX = 1
      DMAX = DABS(DX(1))
      DO 10 I = 2, N
         IF (DABS(DX(I)) .GT. DMAX) THEN
            IDAMAX = I
            DMAX = DABS(DX(I))
         END IF
   10 CONTINUE
      END
*
      SUBROUTINE DGETRF(M, N, A, LDA, IPIV, INFO)
*     LU factorisation with partial pivoting, column by column.
      INTEGER M, N, LDA, IPIV(*), INFO, I, J, K, JP, IDAMAX
      DOUBLE PRECISION A(LDA,*), T
      COMMON /STATS/ NCALLS(6), LASTER
      INTEGER NCALLS, LASTER
      INFO = 0
      IF (M .LT. 0) THEN
         INFO = -1
      ELSE IF (N .LT. 0) THEN
         INFO = -2
      ELSE IF (LDA .LT. MAX(1, M)) THEN
         INFO = -4
      END IF
      IF (INFO .NE. 0) THEN
         CALL XERBLA('DGETRF', -INFO)
         RETURN
      END IF
      NCALLS(2) = NCALLS(2) + 1
      DO 60 J = 1, MIN(M, N)
         JP = J - 1 + IDAMAX(M - J + 1, A(J,J))
         IPIV(J) = JP
         IF (A(JP,J) .EQ. 0.0D0) THEN
            IF (INFO .EQ. 0) INFO = J
            GO TO 60
         END IF
         IF (JP .NE. J) THEN
            DO 10 K = 1, N
               T = A(J,K)
               A(J,K) = A(JP,K)
               A(JP,K) = T
   10       CONTINUE
         END IF
         DO 20 I = J + 1, M
            A(I,J) = A(I,J) / A(J,J)
   20    CONTINUE
         DO 40 K = J + 1, N
            DO 30 I = J + 1, M
               A(I,K) = A(I,K) - A(I,J)*A(J,K)
   30       CONTINUE
   40    CONTINUE
   60 CONTINUE
      END
*
      SUBROUTINE DGETRS(TRANS, N, A, LDA, IPIV, B, INFO)
*     Solves A*X = B with the factors from DGETRF (TRANS = 'N' only).
      CHARACTER TRANS
      INTEGER N, LDA, IPIV(*), INFO, I, J
      DOUBLE PRECISION A(LDA,*), B(*), T
      LOGICAL LSAME
      COMMON /STATS/ NCALLS(6), LASTER
      INTEGER NCALLS, LASTER
      INFO = 0
      IF (.NOT. LSAME(TRANS, 'N')) THEN
         INFO = -1
         CALL XERBLA('DGETRS', 1)
         RETURN
      END IF
      NCALLS(3) = NCALLS(3) + 1
      DO 10 I = 1, N
         J = IPIV(I)
         IF (J .NE. I) THEN
            T = B(I)
            B(I) = B(J)
            B(J) = T
         END IF
   10 CONTINUE
      DO 30 J = 1, N
         DO 20 I = J + 1, N
            B(I) = B(I) - A(I,J)*B(J)
   20    CONTINUE
   30 CONTINUE
      DO 50 J = N, 1, -1
         B(J) = B(J) / A(J,J)
         DO 40 I = 1, J - 1
            B(I) = B(I) - A(I,J)*B(J)
   40    CONTINUE
   50 CONTINUE
      END
*
      SUBROUTINE DGECON(N, A, LDA, ANORM, RCOND)
*     A crude reciprocal condition number: 1 / (norm(A) * norm(inv(A)))
*     with inv(A) built column by column from the factors.
      INTEGER N, LDA, I, J, INFO
      INTEGER IPIV(8)
      DOUBLE PRECISION A(LDA,*), ANORM, RCOND, E(8), AINORM, S
      COMMON /STATS/ NCALLS(6), LASTER
      INTEGER NCALLS, LASTER
      NCALLS(4) = NCALLS(4) + 1
      DO 5 I = 1, N
         IPIV(I) = I
    5 CONTINUE
      AINORM = 0.0D0
      DO 30 J = 1, N
         DO 10 I = 1, N
            E(I) = 0.0D0
   10    CONTINUE
         E(J) = 1.0D0
         CALL DGETRS('N', N, A, LDA, IPIV, E, INFO)
         S = 0.0D0
         DO 20 I = 1, N
            S = S + ABS(E(I))
   20    CONTINUE
         AINORM = MAX(AINORM, S)
   30 CONTINUE
      RCOND = 1.0D0 / (ANORM*AINORM)
      END
*
      COMPLEX*16 FUNCTION ZDOTU(N, ZX, INCX, ZY, INCY)
      INTEGER N, INCX, INCY, I, IX, IY
      COMPLEX*16 ZX(*), ZY(*)
      ZDOTU = (0.0D0, 0.0D0)
      IX = 1
      IY = 1
      DO 10 I = 1, N
         ZDOTU = ZDOTU + ZX(IX)*ZY(IY)
         IX = IX + INCX
         IY = IY + INCY
   10 CONTINUE
      END
*
      SUBROUTINE ZGESV(N, A, LDA, IPIV, B, INFO)
*     Complex Gaussian elimination with partial pivoting on |re|+|im|.
      INTEGER N, LDA, IPIV(*), INFO, I, J, K, JP
      COMPLEX*16 A(LDA,*), B(*), T
      DOUBLE PRECISION CABS1, SMAX
      COMMON /STATS/ NCALLS(6), LASTER
      INTEGER NCALLS, LASTER
      CABS1(T) = ABS(DBLE(T)) + ABS(DIMAG(T))
      NCALLS(5) = NCALLS(5) + 1
      INFO = 0
      DO 50 J = 1, N
         JP = J
         SMAX = CABS1(A(J,J))
         DO 10 I = J + 1, N
            IF (CABS1(A(I,J)) .GT. SMAX) THEN
               JP = I
               SMAX = CABS1(A(I,J))
            END IF
   10    CONTINUE
         IPIV(J) = JP
         IF (SMAX .EQ. 0.0D0) THEN
            INFO = J
            RETURN
         END IF
         IF (JP .NE. J) THEN
            DO 20 K = 1, N
               T = A(J,K)
               A(J,K) = A(JP,K)
               A(JP,K) = T
   20       CONTINUE
            T = B(J)
            B(J) = B(JP)
            B(JP) = T
         END IF
         DO 40 I = J + 1, N
            T = A(I,J) / A(J,J)
            DO 30 K = J + 1, N
               A(I,K) = A(I,K) - T*A(J,K)
   30       CONTINUE
            B(I) = B(I) - T*B(J)
   40    CONTINUE
   50 CONTINUE
      DO 70 J = N, 1, -1
         T = B(J)
         DO 60 K = J + 1, N
            T = T - A(J,K)*B(K)
   60    CONTINUE
         B(J) = T / A(J,J)
   70 CONTINUE
      END
