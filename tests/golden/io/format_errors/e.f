C     FORMAT statements: a label is required, once per routine, and the text must be complete.
      PROGRAM E
      FORMAT (I5)
  100 FORMAT (I5)
  100 FORMAT (I6)
  200 FORMAT I5
  300 FORMAT (I5,(F5.2)
  400 FORMAT (I5)) X
      END
