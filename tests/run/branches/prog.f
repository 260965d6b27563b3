C     Branches run: arithmetic IF on integers and reals, computed GO TO in and
C     out of range, assigned GO TO with the ASSIGN before and after the GO TO
C     in the text, block IF chains and logical IFs.
      PROGRAM BRANCH
      INTEGER ISIGN3, ICOMP, IASSGN, ILIST, IBLOCK
      LOGICAL L
      DO 10 I = -1, 1
        DO 10 IX = -1, 1
          X = IX
          PRINT 100, 'isign3', I, IX, ISIGN3(I, X)
   10 CONTINUE
      DO 20 J = 0, 4
   20 PRINT 100, 'icomp', J, ICOMP(J)
      DO 30 J = 1, 2
        PRINT 100, 'iassgn', J, IASSGN(J)
        PRINT 100, 'ilist', J, ILIST(J)
   30 CONTINUE
      DO 40 I = -1, 3
        L = .FALSE.
        PRINT 100, 'iblock F', I, IBLOCK(I, L)
        L = .TRUE.
        PRINT 100, 'iblock T', I, IBLOCK(I, L)
   40 CONTINUE
  100 FORMAT (A, 3I5)
      END
      INTEGER FUNCTION ISIGN3(I, X)
      IF (I) 10, 20, 30
   10 ISIGN3 = -10
      GO TO 40
   20 ISIGN3 = 0
      GO TO 40
   30 ISIGN3 = 10
   40 IF (X) 50, 60, 70
   50 ISIGN3 = ISIGN3 - 1
      RETURN
   60 RETURN
   70 ISIGN3 = ISIGN3 + 1
      END
      INTEGER FUNCTION ICOMP(J)
      ICOMP = 0
      GO TO (10, 20, 30), J
      ICOMP = -1
      GO TO 30
   10 ICOMP = ICOMP + 1
   20 ICOMP = ICOMP + 10
   30 ICOMP = ICOMP + 100
      END
      INTEGER FUNCTION IASSGN(J)
      INTEGER K
      IF (J .EQ. 2) GO TO 30
      ASSIGN 10 TO K
   20 GO TO K
   10 IASSGN = 1
      RETURN
   30 ASSIGN 40 TO K
      GO TO 20
   40 IASSGN = 4
      END
      INTEGER FUNCTION ILIST(J)
      INTEGER K
      ASSIGN 10 TO K
      IF (J .GT. 1) ASSIGN 20 TO K
      GO TO K, (10, 20)
   10 ILIST = 10
      RETURN
   20 ILIST = 20
      END
      INTEGER FUNCTION IBLOCK(I, L)
      LOGICAL L
      IBLOCK = 0
      IF (I .GT. 2) THEN
        IBLOCK = 3
      ELSE IF (I .LT. 0) THEN
        IBLOCK = -1
        IF (L) IBLOCK = -2
      ELSE IF (L) THEN
        IBLOCK = 1
      ELSE
        IF (.NOT. L) IBLOCK = 2
      END IF
      END
