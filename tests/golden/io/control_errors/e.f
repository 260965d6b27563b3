C     Errors of control and I/O lists: each abandons its statement, all are reported.
      PROGRAM E
      INTEGER N, K
      REAL X
      CHARACTER*8 S
      WRITE 6, N
      WRITE(6,100,FMT=200) N
      WRITE(FMT=100) N
      WRITE(6,100,ERR=X) N
      READ(6,*,IOSTAT=3) N
      READ(10, REC=1, KEYEQ=S) N
      READ(5,*) N+1
      WRITE(6,0) N
      WRITE(6,100,BOGUS=1) N
      INQUIRE(UNIT=10, FILE='x', NUMBER=K)
      REWRITE(10, REC=2) N
      FIND(11, 5)
      INQUIRE(FILE='x', UNIT=10)
  100 FORMAT (I5)
      END
