C     INQUIRE NUMBER=: by unit, the unit when it is connected and -1 when not (also into
C     the unit variable itself); by file, the unit the file is connected to, or -1.
      PROGRAM INQNUM
      INTEGER N, IU
      LOGICAL OP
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
      INQUIRE(FILE='inqnum.tmp', NUMBER=N)
      PRINT '(A,I4)', 'gone        ', N
      END
