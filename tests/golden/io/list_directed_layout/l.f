C     -IO=l: list-directed WRITE through the library in gfortran's layout, one call per item;
C     an internal file keeps its IOSTAT; a direct-access record stays with lsprintf.
      PROGRAM L
      INTEGER*2 K2
      INTEGER N, A(3), IOS
      INTEGER*8 K8
      LOGICAL Q
      REAL X
      DOUBLE PRECISION D
      COMPLEX Z
      DOUBLE COMPLEX DZ
      CHARACTER*10 S
      PRINT *, 'N=', N, K2, K8, Q, X, D, Z, DZ, S(1:2), A
      WRITE (6, *) (A(I), X * I, I = 1, 3)
      IF (Q) WRITE (*, *) N + 1, 2.5D0
      WRITE (S, *, IOSTAT=IOS) N
      WRITE (10, *, REC=2) N
      PRINT *
      END
