C     A full disk (/dev/full) is an error, reported like bad data. A record waits in the file's
C     buffer, so its WRITE succeeds and the CLOSE that cannot flush it fails (IOSTAT 28, ENOSPC,
C     or ERR=); enough records to fill the buffer, or one record longer than it, make a WRITE
C     fail; formatted, unformatted and direct-access files alike. Without IOSTAT= or ERR= the
C     CLOSE stops the program (status 2) with the message naming the unit, the file and the
C     record.
      SUBROUTINE FULL
      INTEGER IOS, K, BIG(5000)
      DATA BIG /5000*7/
      OPEN (10, FILE='/dev/full', STATUS='OLD')
      WRITE (10, '(I5)', IOSTAT=IOS) 1
      PRINT '(A,I4)', 'WRITE', IOS
      CLOSE (10, IOSTAT=IOS)
      PRINT '(A,I4)', 'CLOSE', IOS
      OPEN (10, FILE='/dev/full', STATUS='OLD')
      DO 10 K = 1, 100000
         WRITE (10, '(A)', IOSTAT=IOS) 'A RECORD THAT IS LOST'
         IF (IOS .NE. 0) GO TO 20
   10 CONTINUE
   20 PRINT '(A,L2,I4)', 'MANY WRITES', K .LT. 100000, IOS
      CLOSE (10, IOSTAT=IOS)
      OPEN (10, FILE='/dev/full', STATUS='OLD')
      WRITE (10, *) 'LIST'
      CLOSE (10, ERR=30)
      PRINT '(A)', 'NO ERR='
   30 PRINT '(A)', 'CLOSE ERR= TAKEN'
      OPEN (11, FILE='/dev/full', STATUS='OLD', FORM='UNFORMATTED')
      WRITE (11, IOSTAT=IOS) K
      PRINT '(A,I4)', 'UNFORMATTED WRITE', IOS
      CLOSE (11, IOSTAT=IOS)
      PRINT '(A,I4)', 'UNFORMATTED CLOSE', IOS
      OPEN (11, FILE='/dev/full', STATUS='OLD', FORM='UNFORMATTED')
      WRITE (11, IOSTAT=IOS) BIG
      PRINT '(A,I4)', 'LONG UNFORMATTED RECORD', IOS
      CLOSE (11, IOSTAT=IOS)
      OPEN (12, FILE='/dev/full', STATUS='OLD', ACCESS='DIRECT',
     1      FORM='UNFORMATTED', RECL=4)
      WRITE (12, REC=1, IOSTAT=IOS) K
      PRINT '(A,I4)', 'DIRECT WRITE', IOS
      CLOSE (12, IOSTAT=IOS)
      PRINT '(A,I4)', 'DIRECT CLOSE', IOS
      OPEN (13, FILE='/dev/full', STATUS='OLD')
      WRITE (13, '(I5)') 42
      WRITE (13, '(I5)') 43
      PRINT '(A)', 'LAST CLOSE'
      CLOSE (13)
      PRINT '(A)', 'NOT REACHED'
      END
