C     STOP with a named INTEGER constant: its value on standard error and as the exit status.
      PROGRAM STOPN
      INTEGER NCODE
      PARAMETER (NCODE = 2*6+1)
      PRINT '(A)', 'stopping'
      CALL QUIT
      END
      SUBROUTINE QUIT
      INTEGER IERR
      PARAMETER (IERR = 7)
      STOP IERR
      END
