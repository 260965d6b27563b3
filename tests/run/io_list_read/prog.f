C     List-directed input from a scratch file: separators, a quoted string, a repeat count,
C     a null value, the slash, and END= at the end of the file.
      PROGRAM LDREAD
      INTEGER I, J, K, IOS
      REAL X
      CHARACTER*10 S
      OPEN(10, STATUS='SCRATCH')
      WRITE(10,'(A)') '12 3.5 ''it''''s'''
      WRITE(10,'(A)') '7,, 2*9'
      WRITE(10,'(A)') '5 / 6'
      REWIND 10
      J = -1
      K = -1
      READ(10,*) I, X, S
      PRINT 100, I, X, S
  100 FORMAT (I4, F6.2, 1X, A)
      READ(10,*) I, J, K, IOS
      PRINT 200, I, J, K, IOS
  200 FORMAT (4I4)
      READ(10,*) I, J
      PRINT 200, I, J
      READ(10,*,END=50) K
      PRINT '(A)', 'no end'
   50 PRINT '(A)', 'end reached'
      CLOSE(10)
      END
