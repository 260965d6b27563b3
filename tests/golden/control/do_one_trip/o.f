      SUBROUTINE O(M, N)
      DO 10 I = 1, 10
   10 CONTINUE
      DO 20 I = 10, 1
   20 CONTINUE
      DO 30 I = M, N
   30 CONTINUE
      DO 40 I = 10, 1, -1
   40 CONTINUE
      END
