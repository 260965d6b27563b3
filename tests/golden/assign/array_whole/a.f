C     -FX=9: a whole array on the left takes a copy of a whole array of its shape (memcpy) or
C     one value in every element (a pointer loop); a dummy array counts its elements.
      SUBROUTINE S(D, X, Z)
      REAL A(10), B(10), D(10), X
      INTEGER K(2,3)
      COMPLEX Z, ZA(4)
      CHARACTER*4 CA(5), CB(5)
      A = B
      A = X + 1
      K = 7
      ZA = X
      CA = CB
      CA = 'XY'
      D = 2.5
      END
