      SUBROUTINE D(K, N)
      DO 10 K = 1, N
   10 CONTINUE
      END
      SUBROUTINE E(N, M)
      DO 10 I = 1, N, M
   10 CONTINUE
      DO 20 I = 1, N, 2
   20 CONTINUE
      DO 30 I = N, 1, -1
   30 CONTINUE
      END
