C     Errors in assignments abandon their statement; the next statement is read again.
      SUBROUTINE S(C, X)
      CHARACTER*4 C
      REAL X, V
      SAVE V
      X =
      C = 1.5
      C = X
      S = 1
      X Y
      V(1) = 2
      X = 2
      END
