C     Unformatted transfers: sequential (record markers kept by the library; a record left
C     open by a loop is ended by an empty call), direct access through the unit buffer, and
C     the VAX u'r record form.
      PROGRAM U
      INTEGER N, K
      REAL X
      CHARACTER*8 S
      WRITE(10) N, X, S
      READ(10) N, X, S
      WRITE(10) N, (K, K=1,N)
      READ(11, REC=5) N, X
      WRITE(11, REC=N+1) N, X
      WRITE(11, REC=N) (K, K=1,N)
      READ(11'3) N
      WRITE(12, '(I5)', REC=2) N
      READ(12, '(I5)', REC=2) N
      END
