C     -IO=f: list-directed output with fixed field widths.
      PROGRAM L
      INTEGER N
      INTEGER*8 K8
      REAL X
      DOUBLE PRECISION D
      COMPLEX Z
      WRITE(*,*) N, K8, X, D, Z
      END
