      SUBROUTINE L
C ~lit_on
      int c_only = 1;
C ~lit_off
      CONTINUE
      END
