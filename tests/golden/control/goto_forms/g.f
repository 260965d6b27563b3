C     GO TO in its three forms. The first assigned GO TO comes before any
C     ASSIGN to K: its switch reaches the labels ASSIGNed later too.
      SUBROUTINE G(J)
      INTEGER J, K
      GO TO 010
   10 GO TO (10,20,30), J+1
   20 GO TO K
   30 ASSIGN 20 TO K
      GO TO K, (20, 30, 20)
      ASSIGN 30 TO K
      ASSIGN 20 TO K
      GO TO (10, 20,) J
      END
