C     Block IF with ELSE IF and ELSE, nested; a labelled END IF; logical IFs.
      SUBROUTINE B(I, L)
      LOGICAL L
      IF (I .GT. 2) THEN
        CALL S1
      ELSE IF (I .LT. 0) THEN
        IF (L) THEN
          CALL S2
   10   END IF
      ELSE IF (L) THEN
        GO TO 10
      ELSE
        CALL S3(I)
      END IF
      IF (.NOT. L) CALL S1
      IF (I .EQ. 1) GO TO 10
      END
