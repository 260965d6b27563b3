C     Bad data: a malformed INTEGER, REAL or LOGICAL field, a bad list-directed value, a missing
C     record, a NAMELIST name the group lacks, a direct-access record past the end and a string
C     in an input FORMAT set IOSTAT (5010 for a malformed value or an unknown NAMELIST name,
C     5011 for an overflow, 5002 for a record past the end, 5006 for the string, -1 for the
C     end) or take ERR= and END=; the last bad INTEGER has neither and stops the program with
C     status 2.
      PROGRAM BADDAT
      INTEGER I, J, IOS, N
      REAL X
      LOGICAL L
      CHARACTER*4 C
      CHARACTER*13 T
      NAMELIST /GRP/ N
      OPEN (10, FILE='baddat.tmp', STATUS='REPLACE')
      WRITE (10, '(A)') '1x3', '1.2.3', ' X ', '12a', ' 42',
     1                  ' &GRP NOSUCH=1 /'
      REWIND 10
      READ (10, '(I3)', IOSTAT=IOS) I
      PRINT '(A,I5)', 'INTEGER', IOS
      READ (10, '(F6.0)', ERR=10) X
      PRINT '(A)', 'NO ERR= ON REAL'
   10 READ (10, '(L3)', IOSTAT=IOS) L
      PRINT '(A,I5)', 'LOGICAL', IOS
      READ (10, *, IOSTAT=IOS) I
      PRINT '(A,I5)', 'LIST', IOS
      READ (10, '(I3)') J
      PRINT '(A,I3)', 'GOOD', J
      N = 7
      READ (10, GRP, IOSTAT=IOS)
      PRINT '(A,I5,I3)', 'NAMELIST', IOS, N
      CLOSE (10)
      OPEN (12, FILE='baddat.end', STATUS='REPLACE')
      READ (12, '(I3)', END=20) J
      PRINT '(A)', 'NO END='
   20 PRINT '(A)', 'END= TAKEN'
      CLOSE (12, STATUS='DELETE')
      OPEN (11, FILE='baddat.dat', ACCESS='DIRECT', RECL=4,
     1      FORM='FORMATTED', STATUS='REPLACE')
      WRITE (11, REC=1, FMT='(A4)') 'ONE'
      READ (11, REC=2, FMT='(A4)', IOSTAT=IOS) C
      PRINT '(A,I5)', 'DIRECT', IOS
      CLOSE (11, STATUS='DELETE')
C     a string after the last item of a READ is that READ's error, not the next statement's
      OPEN (12, FILE='baddat.end', STATUS='REPLACE')
      WRITE (12, '(A)') ' 12 34'
      REWIND 12
      READ (12, '(I3,1X,''X'')', IOSTAT=IOS) I
      PRINT '(A,I5,I3)', 'STRING', IOS, I
      CLOSE (12, STATUS='DELETE')
      READ (C, '(A1,T1,''Y'')', IOSTAT=IOS) C
      PRINT '(A,I5)', 'INTERNAL STRING', IOS
C     a value too large for INTEGER*4, a malformed REAL in list-directed input
      T = '  99999999999'
      READ (T, '(I13)', IOSTAT=IOS) I
      PRINT '(A,I5)', 'OVERFLOW', IOS
      T = '1.5. 2'
      READ (T, *, IOSTAT=IOS) X
      PRINT '(A,I5)', 'LIST REAL', IOS
      OPEN (10, FILE='baddat.tmp', STATUS='OLD')
      READ (10, '(I3)') I
      PRINT '(A)', 'NOT REACHED'
      CLOSE (10, STATUS='DELETE')
      END
