C     -IO=c: a single item of a direct-access unformatted record moves by fwrite/fread only
C     when it has an address; a constant goes through the record buffer.
      PROGRAM P
      INTEGER J
      OPEN (12, FILE='d', ACCESS='DIRECT', RECL=4, FORM='UNFORMATTED')
      WRITE (12, REC=1) 33
      WRITE (12, REC=2) J + 1
      READ (12, REC=1) J
      END
