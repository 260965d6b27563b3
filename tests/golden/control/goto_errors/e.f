      SUBROUTINE E(X)
      GO TO 0
      GO TO 100000
      GO TO (10, 20) X
      GO TO (10, 20 I
      GO TO K
      GO TO L, 10
      ASSIGN 10 TO X
      ASSIGN 10 I
      ASSIGN TO I
   10 CONTINUE
   20 CONTINUE
      END
