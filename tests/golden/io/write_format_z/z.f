C     -IO=z: one named string per FORMAT, referred to by name.
      PROGRAM Z
      INTEGER I
      WRITE(6,100) I
  100 FORMAT (I5)
      PRINT 200, I
  200 FORMAT ('I=',I3)
      END
