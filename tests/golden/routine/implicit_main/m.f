C     No header: the main program.
      INTEGER I
   10 CONTINUE
      END
