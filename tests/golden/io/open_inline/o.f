C     -IO=o: simple OPEN and CLOSE statements open and close the stream directly. STATUS='NEW'
C     creates the file exclusively, so an existing file is reported instead of emptied.
      PROGRAM O
      OPEN(10, FILE='a.dat', STATUS='OLD')
      OPEN(11, FILE='b.dat', STATUS='UNKNOWN', FORM='UNFORMATTED')
      OPEN(12, FILE='c.dat', STATUS='NEW', ACCESS='DIRECT', RECL=8)
      OPEN(13, FILE='d.dat', ACTION='READ')
      CLOSE(10)
      CLOSE(11, STATUS='KEEP')
      END
