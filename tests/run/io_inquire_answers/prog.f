C     INQUIRE answers stored in CHARACTER variables shorter and longer
C     than the answer, then written out: each is exactly its length.
      PROGRAM INQANS
      CHARACTER*8 ACC, FRM, SEQ
      CHARACTER*3 DIR
      CHARACTER*12 UNF
      INTEGER NR
      OPEN(20, FILE='inqans.txt', ACCESS='DIRECT', FORM='FORMATTED',
     &     RECL=12, STATUS='REPLACE')
      INQUIRE(20, ACCESS=ACC, FORM=FRM, RECL=NR, SEQUENTIAL=SEQ,
     &     DIRECT=DIR, UNFORMATTED=UNF)
      WRITE(*,'(5(A,1H|),I4)') ACC, FRM, SEQ, DIR, UNF, NR
      CLOSE(20, STATUS='DELETE')
      INQUIRE(20, ACCESS=ACC, FORM=FRM)
      WRITE(*,'(2(A,1H|))') ACC, FRM
      END
