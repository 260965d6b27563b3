C***********************************************************************
C
C     NUMLIB - A SMALL NUMERICAL LIBRARY IN THE OLD STYLE, WITH ITS
C     TEST DRIVER.
C
C     CONTENTS
C        R1MACH, D1MACH  MACHINE CONSTANTS FROM BIT PATTERNS HELD IN
C                        INTEGER ARRAYS (DATA + EQUIVALENCE).
C        QSIMP           ADAPTIVE SIMPSON QUADRATURE WITH AN EXPLICIT
C                        STACK, CONTROL BY ARITHMETIC IF.
C        QGAUS           FIXED GAUSS-LEGENDRE RULES SELECTED BY A
C                        COMPUTED GO TO.
C        TRED1/TQL1      SYMMETRIC EIGENVALUES: HOUSEHOLDER REDUCTION
C                        TO TRIDIAGONAL FORM AND THE QL METHOD.
C        ZEROIN          A ROOT OF F(X) = 0 IN AN INTERVAL (BISECTION
C                        WITH SECANT STEPS).
C        ERRMSG          PRINTS A MESSAGE PASSED AS A HOLLERITH
C                        CONSTANT, WITH ITS LENGTH IN CHARACTERS.
C
C     USAGE NOTES
C        ALL ROUTINES ARE SINGLE ENTRY, NO COMMON BLOCKS ARE SHARED
C        WITH THE CALLER EXCEPT /QSTAT/, WHICH COUNTS FUNCTION
C        EVALUATIONS. ERROR CONDITIONS ARE REPORTED IN IERR:
C           IERR = 0    NORMAL RETURN
C           IERR = J    THE J-TH EIGENVALUE DID NOT CONVERGE IN 30
C                       ITERATIONS (TQL1)
C           IERR = 1    TOLERANCE NOT REACHED (QSIMP), OR NO SIGN
C                       CHANGE IN THE INTERVAL (ZEROIN)
C
C     HISTORY
C        WRITTEN FOR A TEST OF THE TRANSLATOR. THE ALGORITHMS FOLLOW
C        THE TEXTBOOK DESCRIPTIONS; NO ROUTINE IS COPIED.
C
C***********************************************************************
      PROGRAM NUMLIB
      EXTERNAL F1, F2, F3
      REAL F1, F2, F3, R1MACH
      DOUBLE PRECISION D1MACH
      REAL A(5,5), D(5), E(5), E2(5), RES, ERR, X
      INTEGER IERR, I, J, N, NPT
      COMMON /QSTAT/ NEVAL
      INTEGER NEVAL
C
C     MACHINE CONSTANTS.
C
      WRITE (6, 900) R1MACH(1), R1MACH(2), R1MACH(4)
      WRITE (6, 901) D1MACH(1), D1MACH(2), D1MACH(4)
C
C     QUADRATURE.
C
      NEVAL = 0
      CALL QSIMP(F1, 0.0, 1.0, 1.0E-5, RES, ERR, IERR)
      WRITE (6, 910) 1, RES, IERR, NEVAL
      NEVAL = 0
      CALL QSIMP(F2, 0.0, 3.14159265, 1.0E-5, RES, ERR, IERR)
      WRITE (6, 910) 2, RES, IERR, NEVAL
      DO 10 NPT = 1, 5
         NEVAL = 0
         CALL QGAUS(F3, 0.0, 2.0, NPT, RES, IERR)
         WRITE (6, 911) NPT, RES, IERR, NEVAL
   10 CONTINUE
C
C     EIGENVALUES OF THE 5 BY 5 MATRIX A(I,J) = MIN(I,J).
C
      N = 5
      DO 30 J = 1, N
         DO 20 I = 1, N
            A(I,J) = FLOAT(MIN(I,J))
   20    CONTINUE
   30 CONTINUE
      CALL TRED1(5, N, A, D, E, E2)
      CALL TQL1(N, D, E, IERR)
      WRITE (6, 920) IERR, (D(I), I = 1, N)
C
C     A ROOT, AND A FAILURE REPORTED THROUGH ERRMSG.
C
      CALL ZEROIN(F2, 2.0, 4.0, 1.0E-6, X, IERR)
      WRITE (6, 930) X, IERR
      CALL ZEROIN(F1, 0.0, 1.0, 1.0E-6, X, IERR)
      IF (IERR .NE. 0)
     1   CALL ERRMSG(25HZEROIN: NO SIGN CHANGE IN, 25)
      CALL ERRMSG(8HINTERVAL, 8)
C
  900 FORMAT (' R1MACH ', 3E14.6)
  901 FORMAT (' D1MACH ', 3D24.16)
  910 FORMAT (' QSIMP  ', I1, F12.7, ' IERR=', I1, ' NEVAL=', I4)
  911 FORMAT (' QGAUS  ', I1, F12.7, ' IERR=', I1, ' NEVAL=', I4)
  920 FORMAT (' TQL1 IERR=', I1, /, '  EIGENVALUES', 5F10.5)
  930 FORMAT (' ZEROIN ', F10.6, ' IERR=', I1)
      END
C
      REAL FUNCTION F1(X)
      REAL X
      COMMON /QSTAT/ NEVAL
      INTEGER NEVAL
      NEVAL = NEVAL + 1
      F1 = X*X + 1.0
      RETURN
      END
C
      REAL FUNCTION F2(X)
      REAL X
      COMMON /QSTAT/ NEVAL
      INTEGER NEVAL
      NEVAL = NEVAL + 1
      F2 = SIN(X)
      RETURN
      END
C
      REAL FUNCTION F3(X)
      REAL X
      COMMON /QSTAT/ NEVAL
      INTEGER NEVAL
      NEVAL = NEVAL + 1
      F3 = X**4 - 2.0*X
      RETURN
      END
C
C-----------------------------------------------------------------------
C     R1MACH(I): I = 1 SMALLEST NORMAL, 2 LARGEST, 3 EPSILON/2,
C     4 EPSILON, 5 LOG10(2). THE VALUES ARE SET FROM IEEE BIT PATTERNS.
C-----------------------------------------------------------------------
      REAL FUNCTION R1MACH(I)
      INTEGER I
      INTEGER SMALL(1), LARGE(1), RIGHT(1), DIVER(1), LOG10(1)
      REAL RMACH(5)
      EQUIVALENCE (RMACH(1), SMALL(1))
      EQUIVALENCE (RMACH(2), LARGE(1))
      EQUIVALENCE (RMACH(3), RIGHT(1))
      EQUIVALENCE (RMACH(4), DIVER(1))
      EQUIVALENCE (RMACH(5), LOG10(1))
      DATA SMALL(1) /8388608/
      DATA LARGE(1) /2139095039/
      DATA RIGHT(1) /864026624/
      DATA DIVER(1) /872415232/
      DATA LOG10(1) /1050288283/
      IF (I .LT. 1 .OR. I .GT. 5) GO TO 10
      R1MACH = RMACH(I)
      RETURN
   10 R1MACH = 0.0
      RETURN
      END
C
      DOUBLE PRECISION FUNCTION D1MACH(I)
      INTEGER I
      INTEGER SMALL(2), LARGE(2), RIGHT(2), DIVER(2)
      DOUBLE PRECISION DMACH(4)
      EQUIVALENCE (DMACH(1), SMALL(1))
      EQUIVALENCE (DMACH(2), LARGE(1))
      EQUIVALENCE (DMACH(3), RIGHT(1))
      EQUIVALENCE (DMACH(4), DIVER(1))
C     LITTLE-ENDIAN: LOW WORD FIRST.
      DATA SMALL(1), SMALL(2) /          0,    1048576 /
      DATA LARGE(1), LARGE(2) /         -1, 2146435071 /
      DATA RIGHT(1), RIGHT(2) /          0, 1017118720 /
      DATA DIVER(1), DIVER(2) /          0, 1018167296 /
      D1MACH = DMACH(I)
      RETURN
      END
C
C-----------------------------------------------------------------------
C     QSIMP: ADAPTIVE SIMPSON RULE. THE INTERVALS STILL TO BE DONE ARE
C     KEPT ON A STACK OF AT MOST 30 ENTRIES.
C-----------------------------------------------------------------------
      SUBROUTINE QSIMP(F, A, B, TOL, RES, ERR, IERR)
      EXTERNAL F
      REAL F, A, B, TOL, RES, ERR
      INTEGER IERR
      REAL SA(30), SB(30), SFA(30), SFM(30), SFB(30), STOL(30)
      REAL X0, X1, XM, F0, F1, FM, FL, FR, S1, S2, H, D
      INTEGER IS
      RES = 0.0
      ERR = 0.0
      IERR = 0
      IS = 1
      SA(1) = A
      SB(1) = B
      SFA(1) = F(A)
      SFB(1) = F(B)
      SFM(1) = F(0.5*(A + B))
      STOL(1) = TOL
C     TAKE THE TOP INTERVAL.
   10 IF (IS) 90, 90, 20
   20 X0 = SA(IS)
      X1 = SB(IS)
      F0 = SFA(IS)
      FM = SFM(IS)
      F1 = SFB(IS)
      D = STOL(IS)
      IS = IS - 1
      XM = 0.5*(X0 + X1)
      H = X1 - X0
      FL = F(0.5*(X0 + XM))
      FR = F(0.5*(XM + X1))
      S1 = H*(F0 + 4.0*FM + F1)/6.0
      S2 = H*(F0 + 4.0*FL + 2.0*FM + 4.0*FR + F1)/12.0
      IF (ABS(S2 - S1) - 15.0*D) 30, 30, 40
C     ACCEPT.
   30 RES = RES + S2 + (S2 - S1)/15.0
      ERR = ERR + ABS(S2 - S1)/15.0
      GO TO 10
C     SPLIT, UNLESS THE STACK IS FULL.
   40 IF (IS + 2 - 30) 50, 50, 80
   50 IS = IS + 1
      SA(IS) = XM
      SB(IS) = X1
      SFA(IS) = FM
      SFM(IS) = FR
      SFB(IS) = F1
      STOL(IS) = 0.5*D
      IS = IS + 1
      SA(IS) = X0
      SB(IS) = XM
      SFA(IS) = F0
      SFM(IS) = FL
      SFB(IS) = FM
      STOL(IS) = 0.5*D
      GO TO 10
   80 IERR = 1
      GO TO 30
   90 RETURN
      END
C
C-----------------------------------------------------------------------
C     QGAUS: GAUSS-LEGENDRE RULE WITH NPT = 1 TO 5 POINTS.
C-----------------------------------------------------------------------
      SUBROUTINE QGAUS(F, A, B, NPT, RES, IERR)
      EXTERNAL F
      REAL F, A, B, RES
      INTEGER NPT, IERR
      REAL X(5), W(5), XM, XR
      INTEGER I
      IERR = 0
      GO TO (10, 20, 30, 40, 50), NPT
      IERR = 1
      RES = 0.0
      RETURN
   10 X(1) = 0.0
      W(1) = 2.0
      GO TO 60
   20 X(1) = -0.5773502692
      X(2) = -X(1)
      W(1) = 1.0
      W(2) = 1.0
      GO TO 60
   30 X(1) = -0.7745966692
      X(2) = 0.0
      X(3) = -X(1)
      W(1) = 0.5555555556
      W(2) = 0.8888888889
      W(3) = W(1)
      GO TO 60
   40 X(1) = -0.8611363116
      X(2) = -0.3399810436
      X(3) = -X(2)
      X(4) = -X(1)
      W(1) = 0.3478548451
      W(2) = 0.6521451549
      W(3) = W(2)
      W(4) = W(1)
      GO TO 60
   50 X(1) = -0.9061798459
      X(2) = -0.5384693101
      X(3) = 0.0
      X(4) = -X(2)
      X(5) = -X(1)
      W(1) = 0.2369268851
      W(2) = 0.4786286705
      W(3) = 0.5688888889
      W(4) = W(2)
      W(5) = W(1)
   60 XM = 0.5*(B + A)
      XR = 0.5*(B - A)
      RES = 0.0
      DO 70 I = 1, NPT
         RES = RES + W(I)*F(XM + XR*X(I))
   70 CONTINUE
      RES = XR*RES
      RETURN
      END
C
C-----------------------------------------------------------------------
C     TRED1: HOUSEHOLDER REDUCTION OF A REAL SYMMETRIC MATRIX (LOWER
C     TRIANGLE USED) TO A SYMMETRIC TRIDIAGONAL MATRIX. ON OUTPUT D HOLDS
C     THE DIAGONAL, E(2..N) THE SUBDIAGONAL, E2 ITS SQUARES.
C-----------------------------------------------------------------------
      SUBROUTINE TRED1(NM, N, A, D, E, E2)
      INTEGER NM, N, I, J, K, L, II, JP1
      REAL A(NM,N), D(N), E(N), E2(N), F, G, H, SCALE
      DO 100 I = 1, N
         D(I) = A(N,I)
         A(N,I) = A(I,I)
  100 CONTINUE
      DO 300 II = 1, N
         I = N + 1 - II
         L = I - 1
         H = 0.0
         SCALE = 0.0
         IF (L .LT. 1) GO TO 130
         DO 120 K = 1, L
            SCALE = SCALE + ABS(D(K))
  120    CONTINUE
         IF (SCALE .NE. 0.0) GO TO 140
         DO 125 J = 1, L
            D(J) = A(L,J)
            A(L,J) = A(I,J)
            A(I,J) = 0.0
  125    CONTINUE
  130    E(I) = 0.0
         E2(I) = 0.0
         GO TO 300
  140    DO 150 K = 1, L
            D(K) = D(K) / SCALE
            H = H + D(K) * D(K)
  150    CONTINUE
         E2(I) = SCALE * SCALE * H
         F = D(L)
         G = -SIGN(SQRT(H),F)
         E(I) = SCALE * G
         H = H - F * G
         D(L) = F - G
         IF (L .EQ. 1) GO TO 285
         DO 170 J = 1, L
            E(J) = 0.0
  170    CONTINUE
         DO 240 J = 1, L
            F = D(J)
            G = E(J) + A(J,J) * F
            JP1 = J + 1
            IF (L .LT. JP1) GO TO 220
            DO 200 K = JP1, L
               G = G + A(K,J) * D(K)
               E(K) = E(K) + A(K,J) * F
  200       CONTINUE
  220       E(J) = G
  240    CONTINUE
         F = 0.0
         DO 245 J = 1, L
            E(J) = E(J) / H
            F = F + E(J) * D(J)
  245    CONTINUE
         H = F / (H + H)
         DO 250 J = 1, L
            E(J) = E(J) - H * D(J)
  250    CONTINUE
         DO 280 J = 1, L
            F = D(J)
            G = E(J)
            DO 260 K = J, L
               A(K,J) = A(K,J) - F * E(K) - G * D(K)
  260       CONTINUE
  280    CONTINUE
  285    DO 290 J = 1, L
            F = D(J)
            D(J) = A(L,J)
            A(L,J) = A(I,J)
            A(I,J) = F * SCALE
  290    CONTINUE
  300 CONTINUE
      RETURN
      END
C
C-----------------------------------------------------------------------
C     TQL1: EIGENVALUES OF A SYMMETRIC TRIDIAGONAL MATRIX BY THE QL
C     METHOD, IN ASCENDING ORDER.
C-----------------------------------------------------------------------
      SUBROUTINE TQL1(N, D, E, IERR)
      INTEGER N, IERR, I, J, L, M, II, L1, MML
      REAL D(N), E(N), B, C, F, G, H, P, R, S, MACHEP
      IERR = 0
      IF (N .EQ. 1) GO TO 1001
      MACHEP = 2.0**(-23)
      DO 100 I = 2, N
         E(I-1) = E(I)
  100 CONTINUE
      F = 0.0
      B = 0.0
      E(N) = 0.0
      DO 290 L = 1, N
         J = 0
         H = MACHEP * (ABS(D(L)) + ABS(E(L)))
         IF (B .LT. H) B = H
         DO 110 M = L, N
            IF (ABS(E(M)) .LE. B) GO TO 120
  110    CONTINUE
  120    IF (M .EQ. L) GO TO 210
  130    IF (J .EQ. 30) GO TO 1000
         J = J + 1
         L1 = L + 1
         G = D(L)
         P = (D(L1) - G) / (2.0 * E(L))
         R = SQRT(P*P+1.0)
         D(L) = E(L) / (P + SIGN(R,P))
         H = G - D(L)
         DO 140 I = L1, N
            D(I) = D(I) - H
  140    CONTINUE
         F = F + H
         P = D(M)
         C = 1.0
         S = 0.0
         MML = M - L
         DO 200 II = 1, MML
            I = M - II
            G = C * E(I)
            H = C * P
            IF (ABS(P) .LT. ABS(E(I))) GO TO 150
            C = E(I) / P
            R = SQRT(C*C+1.0)
            E(I+1) = S * P * R
            S = C / R
            C = 1.0 / R
            GO TO 160
  150       C = P / E(I)
            R = SQRT(C*C+1.0)
            E(I+1) = S * E(I) * R
            S = 1.0 / R
            C = C * S
  160       P = C * D(I) - S * G
            D(I+1) = H + S * (C * G + S * D(I))
  200    CONTINUE
         E(L) = S * P
         D(L) = C * P
         IF (ABS(E(L)) .GT. B) GO TO 130
  210    P = D(L) + F
         IF (L .EQ. 1) GO TO 250
         DO 230 II = 2, L
            I = L + 2 - II
            IF (P .GE. D(I-1)) GO TO 270
            D(I) = D(I-1)
  230    CONTINUE
  250    I = 1
  270    D(I) = P
  290 CONTINUE
      GO TO 1001
 1000 IERR = L
 1001 RETURN
      END
C
C-----------------------------------------------------------------------
C     ZEROIN: A ZERO OF F IN (A,B) BY BISECTION WITH SECANT STEPS.
C-----------------------------------------------------------------------
      SUBROUTINE ZEROIN(F, A, B, TOL, X, IERR)
      EXTERNAL F
      REAL F, A, B, TOL, X, XA, XB, FA, FB, FX, XS
      INTEGER IERR, IT
      IERR = 0
      XA = A
      XB = B
      FA = F(XA)
      FB = F(XB)
      X = XA
      IF (SIGN(1.0,FA) .NE. SIGN(1.0,FB)) GO TO 10
      IERR = 1
      RETURN
   10 DO 40 IT = 1, 100
         XS = XB - FB*(XB - XA)/(FB - FA)
         IF (XS .LE. MIN(XA,XB) .OR. XS .GE. MAX(XA,XB))
     1      XS = 0.5*(XA + XB)
         FX = F(XS)
         X = XS
         IF (ABS(FX) .LE. TOL .OR. ABS(XB - XA) .LE. TOL) RETURN
         IF (SIGN(1.0,FX) .EQ. SIGN(1.0,FA)) THEN
            XA = XS
            FA = FX
         ELSE
            XB = XS
            FB = FX
         END IF
   40 CONTINUE
      RETURN
      END
C
C-----------------------------------------------------------------------
C     ERRMSG: PRINTS NCHAR CHARACTERS OF A MESSAGE PASSED AS A HOLLERITH
C     CONSTANT (AN INTEGER ARRAY OF 4-CHARACTER WORDS).
C-----------------------------------------------------------------------
      SUBROUTINE ERRMSG(MSG, NCHAR)
      INTEGER MSG(*), NCHAR, NW, I
      NW = (NCHAR + 3) / 4
      WRITE (6, 10) (MSG(I), I = 1, NW)
   10 FORMAT (' *** ', 10A4)
      RETURN
      END
