C     -IO=l: a list-directed internal WRITE too long for its variable, without IOSTAT or ERR,
C     ends the program (exit status 2) after what was printed before it.
      PROGRAM LDSTOP
      CHARACTER*10 S
      PRINT *, 'BEFORE'
      WRITE (S, *) 'FITS', 1
      PRINT *, 'NOT REACHED', S
      END
