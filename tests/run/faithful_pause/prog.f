C     Under the profile PAUSE writes its text and the prompt on standard
C     error and reads a line; any line but "go", or the end of input, ends
C     the program with status 0.
      PROGRAM PAUSER
      WRITE(*,'(A)') 'before'
      PAUSE 'HI'
      WRITE(*,'(A)') 'not reached'
      END
