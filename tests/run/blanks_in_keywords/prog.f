C     Blanks are not significant in fixed form: keywords split by blanks,
C     and names that begin like keywords assigned to.
      PROGRAM BLANKS
      IN TEGER I, J, K
      RE AL X, Y
      DOUBLE PRE CISION D
      LOG ICAL L
      CHARAC TER*4 S
      DIM EN SION A(3)
      COM MON /BLK/ K
      PARA METER (N = 3)
      D A T A A /1.0, 2.0, 3.0/
      DO 10 I = 1, N
         X = A(I)
   10 C ON T IN UE
      DO10J = 5
      DO 20 J = 1, 2
         Y = J
   20 CONTINUE
      IF3 = 7
      GOTO4 = 2.5
      G O TO 30
      X = -1.0
   30 D = X * 2
      CALLME = 1.5
      K = 4
      L = .TRUE.
      S = 'ABCD'
      IF (L) THEN
         WR ITE (*, 100) I, X, Y, D, DO10J, IF3, GOTO4, CALLME
      ELSE IF (K .EQ. 0) THEN
         PRINT *, 'NO'
      END IF
      CALL SH OW(S)
  100 FOR MAT (1X, I3, 3F6.1, F6.1, I3, 2F6.1)
      E N D
      SUB ROUTINE SHOW(T)
      CHARACTER*(*) T
      WRITE (*, '(1X, A)') T
      RE TURN
      END
