C     -FXV=f: variable format expressions become %hd in the stored text, and each transfer
C     first fills _ftmp with the expressions' values (a % of the text doubled, the write
C     bounded by the size of _ftmp).
      PROGRAM V
      INTEGER N, I
      REAL X
  100 FORMAT (I<N>, '5%', F<N+2>.<N>)
      WRITE(6,100) I, X
      WRITE(6,'(I<N*2>)') I
      END
