      SUBROUTINE T(N, K)
      DO 10 I = 1, N + 1
   10 CONTINUE
      DO 20 I = 1, 5
   20 CONTINUE
      DO 30 I = 1, N, K
   30 CONTINUE
      END
