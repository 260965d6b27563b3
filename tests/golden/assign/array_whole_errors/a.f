C     -FX=9: whole arrays that cannot be copied with one memcpy, and a whole array on the
C     right of a scalar.
      SUBROUTINE S(D, X)
      REAL A(10), B(5), D(10), X
      INTEGER K(10)
      CHARACTER*4 CA(5)
      CHARACTER*3 CB(5)
      A = B
      A = K
      A = D
      D = A
      CA = CB
      X = A
      END
