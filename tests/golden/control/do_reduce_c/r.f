      SUBROUTINE R(N, K)
      DO 10 I = 1, N
        DO 10 J = 1, N, K
          CALL S(I, J)
   10 CONTINUE
      END
