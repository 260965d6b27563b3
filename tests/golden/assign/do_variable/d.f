C     Assignments inside DO loops to the loop variable or to a variable of the loop limit.
      SUBROUTINE S(N, X)
      INTEGER N, I
      REAL X
      DO 10 I = 1, N
        X = X + I
        I = I + 1
        N = N - 1
   10 CONTINUE
      END
