C     Values that lose precision on the way into a variable (warnings from -W=2).
      SUBROUTINE S(I, X, D, Z, L)
      INTEGER I
      REAL X
      DOUBLE PRECISION D
      COMPLEX Z
      LOGICAL L
      I = 2.5
      I = X
      X = Z
      I = Z
      X = D
      L = I
      D = X
      Z = X
      END
