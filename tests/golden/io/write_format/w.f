C     Formatted output: the FORMAT table in order of first appearance (a reference before its
C     definition, a label never defined), Hollerith and quoted text, a CHARACTER constant
C     format, a record ended after an implied DO, a FORMAT split over C lines.
      PROGRAM W
      INTEGER I, N
      REAL X
      CHARACTER*8 S
      WRITE(6,100) I, X
      PRINT 200, S
  100 FORMAT (I5,F10.3)
  200 FORMAT (' X=',5HHELLO,'it''s "q" \',A)
      WRITE(*,'(I5,A)') N, S
      WRITE(6,100) N, (I, X, I=1,N)
      WRITE(6,300)
      PRINT 400, I
  400 FORMAT (1X,'A LONG FORMAT WHOSE TEXT RUNS PAST SIXTY COLUMNS',I5,
     1        'AND ON',2X,I6/'NEXT RECORD',F12.4,'MORE TEXT AFTER IT',
     2        E15.6)
      END
