C     ERR= and IOSTAT= catch a conversion error; END= catches an end of file on a formatted
C     READ; a statement with them goes on after the condition.
      PROGRAM STATUS
      INTEGER I, IOS
      OPEN(10, STATUS='SCRATCH')
      WRITE(10,'(A)') 'abc'
      WRITE(10,'(A)') '42'
      REWIND 10
      READ(10,'(I3)',ERR=20) I
      PRINT '(A)', 'no error'
   20 PRINT '(A)', 'error caught'
      READ(10,'(I3)',IOSTAT=IOS) I
      PRINT '(A,I3,L2)', 'read', I, IOS .EQ. 0
      READ(10,'(I3)',END=30) I
      PRINT '(A)', 'no end'
   30 PRINT '(A)', 'end caught'
      END
