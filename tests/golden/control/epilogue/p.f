C     The closing code follows a statement that may fall through to END: a
C     computed GO TO out of range, a conditional jump, a GO TO to a labelled END.
      INTEGER FUNCTION KF(I)
   10 GO TO (10, 20), I
   20 GO TO (10, 20), I
      END
      SUBROUTINE S(I)
   10 IF (I .GT. 0) GO TO 10
      END
      SUBROUTINE T(I)
      IF (I .GT. 0) GO TO 99
      GO TO 10
   10 GO TO 99
   99 END
      SUBROUTINE U
   10 GO TO 10
      END
