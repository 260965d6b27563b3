C     List-directed WRITE in gfortran's layout (-IO=l) to internal files and to files: records
C     padded to the internal file, a record too long for it or for a file's RECL (IOSTAT, ERR),
C     and a file written list-directed and read back.
      PROGRAM LDFILE
      CHARACTER*40 LINE
      CHARACTER*16 ROWS(2)
      CHARACTER*12 TEXT
      INTEGER IA(3), IOS, K, J
      REAL X
      DOUBLE PRECISION D
      LOGICAL L
      DATA IA /7, 8, 9/
C     internal files: a variable, a substring, an array of records (only the first is written)
      LINE = 'XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX'
      WRITE (LINE, *) IA(1), 'AND', 2.5
      PRINT *, '[', LINE, ']'
      LINE = 'XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX'
      WRITE (LINE(11:30), *) 'MID', .TRUE.
      PRINT *, '[', LINE, ']'
      ROWS(1) = 'first'
      ROWS(2) = 'second'
      WRITE (ROWS, *) (IA(I), I = 1, 1), 'R'
      PRINT *, '[', ROWS(1), '][', ROWS(2), ']'
      WRITE (ROWS(2), *) 'E', -1
      PRINT *, '[', ROWS(1), '][', ROWS(2), ']'
C     too long for the internal file: IOSTAT, the part before the item stays
      LINE = 'XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX'
      WRITE (LINE, *, IOSTAT=IOS) IA, 'NO ROOM'
      PRINT *, IOS, '[', LINE, ']'
      TEXT = 'YYYYYYYYYYYY'
      WRITE (TEXT, *, IOSTAT=IOS) 'ABCDEFGHIJK', 'L'
      PRINT *, IOS, '[', TEXT, ']'
      WRITE (TEXT, *, IOSTAT=IOS, ERR=10) 'ABCDEFGHIJ', 1D0
      PRINT *, 'ERR NOT TAKEN AT END OF RECORD', IOS
   10 CONTINUE
C     a file written list-directed and read back, list-directed and as text
      OPEN (11, FILE='ldfile.txt', STATUS='REPLACE')
      WRITE (11, *) IA, 'WORD', 0.125, 1D-5, .FALSE.
      WRITE (11, *) (IA(I) * 100, I = 3, 1, -1)
      CLOSE (11)
      OPEN (11, FILE='ldfile.txt', STATUS='OLD')
      READ (11, *) K, J, I, TEXT, X, D, L
      PRINT *, K, J, I, TEXT, X, D, L
      REWIND (11)
      READ (11, '(A)') LINE
      PRINT *, '[', LINE, ']'
      READ (11, '(A)') LINE
      PRINT *, '[', LINE, ']'
      CLOSE (11, STATUS='DELETE')
C     a file's RECL bounds a record; the record that does not fit is not written
      OPEN (12, FILE='ldrecl.txt', STATUS='REPLACE', RECL=30)
      WRITE (12, *, IOSTAT=IOS) IA(1), IA(2)
      PRINT *, 'FITS', IOS
      CLOSE (12)
      OPEN (12, FILE='ldrecl.txt', STATUS='OLD', RECL=30)
      READ (12, *) K, J
      PRINT *, K, J
      CLOSE (12)
      OPEN (12, FILE='ldrecl.txt', STATUS='REPLACE', RECL=30)
      WRITE (12, *, IOSTAT=IOS) IA
      PRINT *, 'TOO LONG', IOS
      CLOSE (12)
      OPEN (12, FILE='ldrecl.txt', STATUS='OLD')
      READ (12, *, IOSTAT=IOS) K
      PRINT *, 'NOTHING WRITTEN', IOS
      CLOSE (12, STATUS='DELETE')
C     an unformatted unit refuses
      OPEN (13, FILE='ldunf.dat', STATUS='REPLACE', FORM='UNFORMATTED')
      WRITE (13, *, IOSTAT=IOS) IA
      PRINT *, 'UNFORMATTED', IOS
      CLOSE (13, STATUS='DELETE')
      END
