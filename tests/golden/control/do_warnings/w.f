      SUBROUTINE W(N, F)
      DO 10 I = 1, N
        ASSIGN 10 TO I
        ASSIGN 10 TO N
        I = 5
        N = N + 1
   10 CONTINUE
      DO 20 I = 1, F(N)
   20 CONTINUE
      END
