C     INQUIRE NUMBER=: by unit, the unit when it is connected and -1 when not (also into
C     the unit variable itself); by file, the unit the file is connected to, or -1. NAMED=
C     by file is true, connected or not.
      PROGRAM INQNUM
      INTEGER N, IU
      LOGICAL OP, ND
      OPEN(21, FILE='inqnum.tmp', STATUS='UNKNOWN')
      INQUIRE(UNIT=21, NUMBER=N, OPENED=OP)
      PRINT '(A,I4,L2)', 'connected   ', N, OP
      INQUIRE(FILE='inqnum.tmp', NUMBER=N)
      PRINT '(A,I4)', 'by file     ', N
      CLOSE(21, STATUS='DELETE')
      INQUIRE(UNIT=21, NUMBER=N, OPENED=OP)
      PRINT '(A,I4,L2)', 'closed      ', N, OP
      IU = 22
      INQUIRE(UNIT=IU, NUMBER=IU)
      PRINT '(A,I4)', 'never opened', IU
      INQUIRE(FILE='inqnum.tmp', NUMBER=N, NAMED=ND)
      PRINT '(A,I4,L2)', 'gone        ', N, ND
      OPEN(23, FILE='inqnum.tmp', STATUS='UNKNOWN')
      CLOSE(23)
      INQUIRE(FILE='inqnum.tmp', NUMBER=N, NAMED=ND)
      PRINT '(A,I4,L2)', 'closed file ', N, ND
      OPEN(23, FILE='inqnum.tmp', STATUS='OLD')
      INQUIRE(FILE='inqnum.tmp', NUMBER=N, NAMED=ND)
      PRINT '(A,I4,L2)', 'open file   ', N, ND
      CLOSE(23, STATUS='DELETE')
      END
