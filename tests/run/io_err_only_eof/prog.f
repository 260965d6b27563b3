C     ERR= alone catches errors, not ends: a record longer than RECL (sequential or direct)
C     is an end of record, IOSTAT -2; a list-directed and a formatted READ with ERR= alone
C     branch on bad data, and the end of file that follows stops the program (status 2).
      PROGRAM ERRONL
      INTEGER I, IOS
      CHARACTER*10 C
      OPEN(11, FILE='erronl.tmp', STATUS='UNKNOWN', RECL=6)
      WRITE(11,'(A)',IOSTAT=IOS) '1234567'
      PRINT '(A,I5)', 'seq write past recl', IOS
      WRITE(11,'(A)',ERR=10) '123456'
      PRINT '(A)', 'full record written'
   10 CLOSE(11, STATUS='DELETE')
      OPEN(11, FILE='erronl.tmp', STATUS='UNKNOWN', ACCESS='DIRECT',
     *     RECL=4, FORM='FORMATTED')
      WRITE(11,'(I5)',REC=1,IOSTAT=IOS) 12345
      PRINT '(A,I5)', 'direct write past recl', IOS
      WRITE(11,'(I4)',REC=1,IOSTAT=IOS) 1234
      READ(11,'(A)',REC=1,ERR=20) C
      PRINT '(2A)', 'direct read ', C
   20 CLOSE(11, STATUS='DELETE')
      OPEN(10, STATUS='SCRATCH')
      WRITE(10,'(A)') 'x1'
      WRITE(10,'(A)') 'y2'
      WRITE(10,'(A)') '3'
      REWIND 10
      READ(10,*,ERR=30) I
      PRINT '(A)', 'no list error'
   30 PRINT '(A)', 'list error caught'
      READ(10,'(I3)',ERR=40) I
      PRINT '(A)', 'no error'
   40 PRINT '(A)', 'error caught'
      READ(10,'(I3)',ERR=50) I
      PRINT '(A,I3)', 'read', I
      READ(10,'(I3)',ERR=50) I
      PRINT '(A)', 'not reached'
   50 PRINT '(A)', 'not reached either'
      END
