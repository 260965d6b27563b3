      SUBROUTINE S(X)
      REAL F
      CALL F(X)
      END
