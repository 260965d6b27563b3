C     A READ after the end of file was met (by a READ or by ENDFILE) is an error, IOSTAT 5008,
C     for list-directed, formatted and unformatted READ; a WRITE there is allowed; the last
C     READ, with END= alone, is not caught by it and stops the program (status 2).
      PROGRAM PASTEF
      INTEGER I, IOS
      OPEN(32, FILE='pastef.tmp', STATUS='REPLACE')
      WRITE(32,*) 1
      REWIND 32
      READ(32,*) I
      READ(32,*,END=10) I
   10 READ(32,*,IOSTAT=IOS) I
      PRINT '(A,I6)', 'list after end     ', IOS
      READ(32,'(I3)',IOSTAT=IOS) I
      PRINT '(A,I6)', 'formatted after end', IOS
      WRITE(32,*) 5
      CLOSE(32, STATUS='DELETE')
      OPEN(33, FILE='pastef.bin', STATUS='REPLACE', FORM='UNFORMATTED')
      WRITE(33) 7
      ENDFILE 33
      READ(33,IOSTAT=IOS) I
      PRINT '(A,I6)', 'after ENDFILE      ', IOS
      CLOSE(33, STATUS='DELETE')
      OPEN(32, FILE='pastef.tmp', STATUS='REPLACE')
      ENDFILE 32
      READ(32,'(I3)',END=20) I
   20 PRINT '(A)', 'not reached'
      END
