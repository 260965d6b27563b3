C     OPEN and CLOSE of scratch files: a sequential unformatted record written and read
C     back, a direct-access file written out of order, INQUIRE of an open unit.
      PROGRAM FILES
      INTEGER I, J, K
      REAL X, Y
      LOGICAL L
      CHARACTER*6 S, T
      CHARACTER*10 ACC
      I = 5
      X = 2.5
      S = 'abcdef'
      OPEN(11, STATUS='SCRATCH', FORM='UNFORMATTED')
      WRITE(11) I, X, S
      WRITE(11) 99
      REWIND 11
      READ(11) J, Y, T
      READ(11) K
      PRINT '(I3,F6.2,1X,A,I4)', J, Y, T, K
      BACKSPACE 11
      READ(11) K
      PRINT '(I4)', K
      CLOSE(11)
      OPEN(12, STATUS='SCRATCH', ACCESS='DIRECT', RECL=4,
     1     FORM='UNFORMATTED')
      WRITE(12, REC=3) 33
      WRITE(12, REC=1) 11
      READ(12, REC=3) K
      READ(12, REC=1) J
      PRINT '(2I4)', J, K
      INQUIRE(12, OPENED=L, ACCESS=ACC)
      PRINT '(L2,1X,A)', L, ACC
      CLOSE(12)
      INQUIRE(12, OPENED=L)
      PRINT '(L2)', L
      END
