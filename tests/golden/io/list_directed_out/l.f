C     List-directed output goes to fprintf with a format built from the items: constants in the
C     format, LOGICAL through TorF, COMPLEX through ZPAIR, the record ended after a loop.
      PROGRAM L
      INTEGER N
      INTEGER*2 K2
      INTEGER*8 K8
      BYTE B
      REAL X
      DOUBLE PRECISION D
      LOGICAL L
      COMPLEX Z
      CHARACTER*6 S
      WRITE(*,*) 'N=', N, X, D
      PRINT *, L, Z, S, '100% "done"'
      WRITE(6,*) K2, K8, B
      WRITE(*,*) 'I=', (N, N=1,3)
      PRINT *
      END
