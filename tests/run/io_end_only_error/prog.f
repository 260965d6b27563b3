C     END= alone catches an end of file, not an error: bad data under END= alone stops the
C     program (status 2) after what was written before it.
      PROGRAM ENDONL
      INTEGER I, J
      CHARACTER*8 C
      OPEN(10, STATUS='SCRATCH')
      WRITE(10,'(A)') '7'
      REWIND 10
      READ(10,'(I3)',END=10) I
      PRINT '(A,I3)', 'read', I
      READ(10,'(I3)',END=10) I
      PRINT '(A)', 'no end'
   10 PRINT '(A)', 'end caught'
      C = '12'
      READ(C,*,END=20) I, J
      PRINT '(A)', 'no internal end'
   20 PRINT '(A,I3)', 'internal end caught', I
      C = '1x'
      READ(C,'(I2)',END=30) I
      PRINT '(A)', 'not reached'
   30 PRINT '(A)', 'not reached either'
      END
