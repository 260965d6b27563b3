C     An end of file on a READ without END= or IOSTAT= stops the program (status 2) after
C     what was written before it.
      PROGRAM EOFSTP
      INTEGER I
      OPEN(10, STATUS='SCRATCH')
      WRITE(10,'(I3)') 1
      REWIND 10
      READ(10,'(I3)') I
      PRINT '(A,I3)', 'read', I
      READ(10,'(I3)') I
      PRINT '(A)', 'not reached'
      END
