C     Unformatted WRITE of CHARACTER values that are not variables:
C     a constant, a concatenation, a function value, a parenthesis.
      PROGRAM UNFCHR
      CHARACTER*4 A, B, TAG
      CHARACTER*10 LINE
      CHARACTER*2 HEAD
      DOUBLE PRECISION D
      A = 'wxyz'
      OPEN(13, FILE='unfchr.bin', FORM='UNFORMATTED', STATUS='REPLACE')
      WRITE(13) 'text', 3.5D0
      WRITE(13) A(2:3) // 'pq', TAG(7), ('ab')
      REWIND 13
      READ(13) B, D
      WRITE(*,'(A,F6.2)') B, D
      READ(13) LINE(1:4), B, HEAD
      WRITE(*,'(A,1X,A,1X,A)') LINE(1:4), B, HEAD
      CLOSE(13, STATUS='DELETE')
      END
      CHARACTER*4 FUNCTION TAG(N)
      WRITE(TAG, '(A,I3.3)') 'T', N
      END
