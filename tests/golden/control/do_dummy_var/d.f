      SUBROUTINE D(K, N)
      DO 10 K = 1, N
   10 CONTINUE
      END
