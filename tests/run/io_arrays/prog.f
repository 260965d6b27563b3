C     Arrays through I/O lists: list-directed READ of a count and that many elements, a
C     formatted WRITE of them with an implied DO and format reversion, a whole array.
      PROGRAM ARRAYS
      INTEGER I, N
      REAL A(6)
      CHARACTER*3 C(3)
      OPEN(10, STATUS='SCRATCH')
      WRITE(10,'(A)') '4  1.5 2.5'
      WRITE(10,'(A)') '3.5, 4.5 9.0'
      WRITE(10,'(A)') 'abcdefghi'
      REWIND 10
      READ(10,*) N, (A(I), I=1,N)
      WRITE(6,100) N, (A(I), I=1,N)
  100 FORMAT (I3, ':', (3F6.2))
      READ(10,'(3A3)') C
      WRITE(6,'(3(A,1X))') C
      A(5) = 5.5
      A(6) = 6.5
      WRITE(6,'(6F5.1)') A
      IF (N .EQ. 4) WRITE(6,'(A)') 'four'
      END
