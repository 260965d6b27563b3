      SUBROUTINE K
   10 CONTINUE
   20 CONTINUE ! after the label
      END
