C     -IO=p: WRITEs whose FORMAT is known become printf calls; fields that printf writes as
C     FORTRAN does give the same text.
      PROGRAM CFMT
      INTEGER I
      REAL X
      CHARACTER*5 S
      I = 42
      X = 3.25
      S = 'abcde'
  100 FORMAT (1X,I5,F10.3,2X,A)
      WRITE(6,100) I, X, S
      WRITE(6,'(''I='',I3,'' and '',F6.2)') I, X
  200 FORMAT ('done', I2/'next line')
      WRITE(6,200) I
      END
