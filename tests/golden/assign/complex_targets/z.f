C     COMPLEX targets take their value converted to their own complex type.
      SUBROUTINE S(Z, W, X, I)
      COMPLEX Z
      DOUBLE COMPLEX W
      REAL X
      INTEGER I
      Z = (1., 2.)
      W = (1., 2.)
      Z = W
      W = Z
      Z = X
      Z = I
      W = X * I
      END
