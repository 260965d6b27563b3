C     -IO=p: a WRITE whose FORMAT is known is written as fprintf with the FORMAT converted;
C     a FORMAT not seen yet keeps the run-time form.
      PROGRAM C
      INTEGER I
      REAL A, X
      DOUBLE PRECISION D
      LOGICAL L
      CHARACTER*8 S
   10 FORMAT ('A=',F8.2)
  100 FORMAT (1X,I5,F10.3)
  300 FORMAT (I3, 2(1X,E12.4), A, L2, ' 5%', 3X, G10.3/ 'next', $)
      WRITE(6,10) A
      WRITE(6,100) I, X
      WRITE(6,300) I, D, X, S, L, D
      WRITE(6,'(I5,A4)') I, S
      WRITE(6,400) I
  400 FORMAT (I4)
      WRITE(6,100) (I, X, I=1,3)
      END
