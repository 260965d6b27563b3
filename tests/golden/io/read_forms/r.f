C     READ: list-directed and formatted, the short form, an empty list, a list that starts
C     with an implied DO, and the split of a list whose later item is addressed by an earlier
C     value (the substring bounds of S depend on N).
      PROGRAM R
      INTEGER N, K
      REAL X
      CHARACTER*10 S
      CHARACTER*4 C
      READ(5,*) N, X
      READ(*,100) K, C
  100 FORMAT (I5,A)
      READ 100, K
      READ *, N, S(1:N)
      READ(5,100)
      READ(5,*) (K, K=1,N), X
      READ(5,'(A)') S
      END
