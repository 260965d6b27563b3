C     A FORMAT with variable expressions must come before the transfers that use it.
      PROGRAM V
      INTEGER N, I
      WRITE(6,100) I
  100 FORMAT (I<N>)
      END
