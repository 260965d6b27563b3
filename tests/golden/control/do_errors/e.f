      SUBROUTINE E(N, Z)
      COMPLEX Z
      DO 10 Z = 1, N
   10 CONTINUE
      DO 20 I 1, N
   20 CONTINUE
      DO 30 I = , N
   30 CONTINUE
      DO 40 I = 1 N
   40 CONTINUE
      DO 50 I = 1, N,
   50 CONTINUE
      DO 60 I = 1,
   60 CONTINUE
      END
