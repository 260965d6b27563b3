      SUBROUTINE S(A, N)
      REAL A
      INTEGER N
      N = INT(A)
      END
