C     The function's name and its ENTRY names stand for the function value.
      REAL FUNCTION F(X)
      REAL X, G
      F = X * 2
      RETURN
      ENTRY G(X)
      G = X + 1
      END
      SUBROUTINE ALT(N, *, *)
      INTEGER N
      RETURN N + 1
      END
