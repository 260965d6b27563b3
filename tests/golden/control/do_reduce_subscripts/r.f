C     -DO=r: subscripts that add the loop variable use its reduced index.
      SUBROUTINE R(A, N)
      DIMENSION A(N), B(10)
      DO 10 I = 1, 10
        B(I) = A(I+1) + A(N-I)
   10 CONTINUE
      END
