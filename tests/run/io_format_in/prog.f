C     Formatted input: implied decimal point, blanks as nothing or as zeros, exponents,
C     logical and character fields, skipping with X, T and '/', and an implied DO.
      PROGRAM FMTIN
      INTEGER I, J, K
      REAL X, Y
      LOGICAL L
      CHARACTER*6 S
      OPEN(10, STATUS='SCRATCH')
      WRITE(10,'(A)') '  1 2 12345 1.5E2 .TRUE. abcdefgh'
      WRITE(10,'(A)') 'skip this record'
      WRITE(10,'(A)') '  7  8  9'
      REWIND 10
      READ(10,100) I, J, X, Y, L, S
  100 FORMAT (I4, BZ, I2, F5.2, E6.0, L7, 1X, A6)
      PRINT 200, I, J, X, Y, L, S
  200 FORMAT (2I6, 2F10.2, L3, 1X, A)
      REWIND 10
      READ(10,300) K, I
  300 FORMAT (T10, I3, / / 2X, I1)
      PRINT '(2I4)', K, I
      REWIND 10
      READ(10,'(//3I3)') (J, K=1,3)
      PRINT '(2I4)', J, K
      END
