C     IOSTAT=, ERR= and END=: IOCATCH() before the statement's first library call, the checks
C     after it; after a list-directed READ they read scanlderr(). A list-directed WRITE goes
C     straight to fprintf and gets no IOCATCH().
      PROGRAM S
      INTEGER N, IOS
      READ(5,*,END=10,ERR=20,IOSTAT=IOS) N
      READ(5,'(I5)',END=10) N
      WRITE(6,'(I5)',ERR=20) N
      WRITE(6,*,IOSTAT=IOS) N
      WRITE(*,100,IOSTAT=IOS,ERR=20) N
  100 FORMAT (I5)
   10 CONTINUE
   20 CONTINUE
      END
