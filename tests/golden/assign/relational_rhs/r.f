C     A numeric assignment takes no relational or logical operator on its right side:
C     the operator is left over for the end of the statement.
      SUBROUTINE S(X, A, B, L)
      REAL X, A, B
      LOGICAL L
      L = A .LT. B .AND. L
      X = A .LT. B
      END
