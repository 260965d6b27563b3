C     Blanks mean nothing in fixed form, also where a line break splits
C     a keyword, and after the condition of a logical IF; blanks inside
C     character constants, Hollerith constants and FORMATs stay.
      PROGRAM BLCONT
      IMPLICIT DOUBLE PRE CISION (D)
      DOUBLE
     1PRECISION E
      DIMEN
     1SION A(3), B
     2(2)
      INTE
     1GER K, ISUM
      CHARACTER*12 S
      LOGICAL L
      COMMON /BLK/ N
      REAL FUNC
      EXTERNAL FUNC
      L = .TRUE.
      N = 0
      D = 1.5D0
      E = 2.5D0
      A(1) = 1.0
      B(2) = 2.0
      ISUM = 0
      DO 10 K = 1
     1   , 3
         ISUM = ISUM + K
   10 CONTINUE
      DO 20 K = 1,
     1   2
         ISUM = ISUM + K
   20 CONTINUE
      DO 25 K = 1, 2
         ISUM = ISUM + 1
   25 END  DO
      DO 26 K = 3
      PRINT '(1X,F4.1,I4)', DO26K, ISUM
      CALL SH
     1OW('A B  C', D)
      GO
     1TO 30
      PRINT '(1X,A)', 'SKIPPED'
   30 IF (L) THEN
         PRINT '(1X,A)', 'THEN 1'
      END
     1IF
      IF (L) TH EN
         PRINT '(1X,A)', 'THEN 2'
      ELSE  IF (E .GT. 0) THEN
         PRINT '(1X,A)', 'NO'
      END  IF
      IF (.NOT. L) THEN
         PRINT '(1X,A)', 'NO'
      ELSE IF (L) TH
     1EN
         PRINT '(1X,A)', 'THEN 3'
      E N D I F
      IF (E .GT. 0) G O TO 40
      PRINT '(1X,A)', 'SKIPPED'
   40 IF (L) C ALL SH OW('X', E)
      IF (L) PRI NT '(1X,A,I2)', 'PRINT', 1
      IF (L) GOTO1 = 3
      IF (L) IF2 = 4
      PRINT '(1X,F4.1,I3)', GOTO1, IF2
      AS SIGN 50 TO I
      GO TO I, (50)
   50 S = 'AB  CD
     1EF'
      WRI TE (*, 60) S, B(2)
   60 FOR MAT (1X, 'S = ', A, 4H H H, F5.1)
      OPEN (UNIT = 7, STA TUS = 'SCRATCH', FO RM = 'FORMATTED')
      WRITE (UN IT = 7, F MT = '(A)') 'R  1'
      RE WIND 7
      READ (UNIT = 7, FMT = '(A)', E ND = 70) S
      PRINT '(1X,A)', S
   70 CLOSE (7)
      PRINT '(1X,2F6.2)', FUNC(D), FUNC2(E)
      CALL SUB2
      CALL ENT
      END
      SUBROUTINE SH
     1OW(T, X)
      CHARACTER*(*) T
      DOUBLE PRECISION X
      LOGICAL L
      L = .TRUE.
      PRINT '(1X,A,F5.2)', T, X
      IF (L) RET URN
      PRINT '(1X,A)', 'NOT RETURNED'
      END
      REAL FUNC
     1TION FUNC(X)
      DOUBLE PRECISION X
      FUNC = REAL(X) * 2
      END
      REAL FUNC TION FUNC2(X)
      DOUBLE PRECISION X
      FUNC2 = REAL(X) * 3
      RE
     1TURN
      END
      SUBROUTINE SUB2
      COMMON /BLK/ N
      N = N + 1
      PRINT '(1X,A,I3)', 'SUB2', N
      RETURN
      EN
     1TRY ENT
      PRINT '(1X,A,I3)', 'ENT', N
      END
      BLOCK
     1DATA BD
      COMMON /BLK/ N
      DATA N /5/
      END
