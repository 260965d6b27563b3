      SUBROUTINE C(I, K)
      INTEGER*2 K
      GO TO (10, 20) I
   10 GO TO (10, 20) K
   20 CONTINUE
      END
