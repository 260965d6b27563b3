C     Errors in assignments abandon their statement; the next statement is read again.
      SUBROUTINE S(C, X)
      CHARACTER*4 C
      REAL X
      X =
      C = 1.5
      C = X
      S = 1
      X Y
      X = 2
      END
