C     An assigned GO TO whose variable holds none of its labels stops the
C     program with status 2 instead of falling through; called from main.c
C     with a label and then with a value that is no label.
      INTEGER FUNCTION JUMP(K)
      GO TO K, (10, 20)
      JUMP = -1
      RETURN
   10 JUMP = 10
      RETURN
   20 JUMP = 20
      END
