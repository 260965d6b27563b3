C     -IO=c: a formatted READ becomes fscanf; CHARACTER items are read at most their length.
      PROGRAM C
      INTEGER I
      INTEGER*2 K
      BYTE B
      REAL X
      DOUBLE PRECISION D
      LOGICAL L
      CHARACTER*8 S
      READ(5,'(I5)') I, K, B, X, D, S, L
      END
