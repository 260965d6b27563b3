C     A direct-access formatted transfer: '/' goes on to the next record number, for WRITE and
C     READ, and NEXTREC follows; reversion too. A record past the end of the file sets IOSTAT.
      PROGRAM DIRREC
      CHARACTER*6 A, B, C
      INTEGER N, IOS
      OPEN (7, FILE='dirrec.tmp', ACCESS='DIRECT', RECL=8,
     1      FORM='FORMATTED', STATUS='REPLACE')
      WRITE (7, REC=2, FMT='(A6,/,A6)', ERR=10) 'FIRST ', 'SECOND'
      INQUIRE (7, NEXTREC=N)
      PRINT '(A,I3)', 'NEXTREC', N
      WRITE (7, REC=5, FMT='(I3//I3)') 11, 33
      A = '??????'
      B = '??????'
      C = '??????'
      READ (7, REC=2, FMT='(A6,/,A6)') A, B
      INQUIRE (7, NEXTREC=N)
      PRINT '(4A,I3)', A, '|', B, '| NEXTREC', N
      READ (7, REC=5, FMT='(I3/A6/I3)') N, C, K
      PRINT '(I4,3A,I4)', N, ' [', C, ']', K
C     reversion also takes the next record
      WRITE (7, REC=8, FMT='(2I3)') 1, 2, 3, 4, 5
      READ (7, REC=8, FMT='(3I3)') I, J, K
      PRINT '(3I3)', I, J, K
      READ (7, REC=9, FMT='(I3)') I
      READ (7, REC=10, FMT='(I3)') J
      PRINT '(2I3)', I, J
C     a trailing '/' on the last record troubles neither that READ nor the next
      READ (7, REC=10, FMT='(I3/)', IOSTAT=IOS) J
      READ (7, REC=9, FMT='(I3)', IOSTAT=N) I
      PRINT '(4I3)', IOS, J, N, I
      READ (7, REC=40, FMT='(A6)', IOSTAT=IOS) A
      PRINT '(A,I5)', 'REC PAST END', IOS
      CLOSE (7, STATUS='DELETE')
      GO TO 99
   10 PRINT '(A)', 'ERR= ON WRITE'
   99 CONTINUE
      END
