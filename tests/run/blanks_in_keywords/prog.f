C     Keywords written with blanks inside them, and assignments to
C     variables whose names begin with a keyword.
      PROGRAM BLANKS
      IMP LICIT DOUBLE PRE CISION (D)
      DIM EN SION IA(3), IB(3)
      IN TEGER RX, K
      REA L IX
      LOG ICAL LX
      CHARA CTER*2 CX
      DOU BLE PRECISION DV
      PARA METER (N = 3)
      COM MON /BLK/ IC(2)
      EQU IVAL ENCE (IA(1), IB(1))
      EXTER NAL TWICE
      D A T A IA /N*4/
      REAL IF(2)
      RX = 2.7
      IX = 2.5
      LX = .TRUE.
      CX = 'OK'
      IC(2) = 9
      DV = 1.5D0
      DX = 0.25D0
      WRITE (6, 100) IB(3), RX, IX, LX, CX, IC(2), DV + DX
  100 FOR MAT (1X, I2, I2, F4.1, L2, 1X, A, I2, F6.2)
C     Executable statements.
      K = 0
      D O 10 I = 1, 3
      K = K + I
   10 C ON T IN UE
      I F (K - 6) 20, 30, 20
   20 K = -1
   30 IF (K .EQ. 6) G O TO 40
      K = -2
   40 G OTO 50
   50 PR INT 110, K
  110 FORMAT (1X, I3)
      I F (K .GT. 0) TH EN
        K = K + 1
      E LSE I F (K .LT. 0) THEN
        K = 0
      E ND I F
      C ALL TWICE (K)
      WRI TE (6, 110) K
      DO 60, J = 1, 2
        K = K + J
   60 CONTINUE
      PRINT 110, K
C     Assignments that begin like keywords.
      GO TO 1 = 4 3.
      IF 3 = 44
      DO 3 = 53.
      DO 3 I = 54.
      DO 10 J = 1
      CALL FL = 62.
      IF (2) = 7.5
      READ X = 3.5
      PRINT 10 = 8.5
      DIMENSION Q = 9.5
      INTEGER L = 10
      PRINT '(1X,F5.1,I4,2F6.1,F5.1,F6.1,F5.1)', GOTO1, IF3, DO3, DO3I,
     1  DO10J, CALLFL, IF(2)
      PRINT '(1X,3F5.1,I3)', READX, PRINT10, DIMENSIONQ, INTEGERL
      ST OP
      E N D
      SUB ROUTINE TWICE (K)
      K = 2 * K
      RE TURN
      END
