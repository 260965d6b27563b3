      FUNCTION F(X)
      REAL X, Y, F
      ENTRY E(Y)
      END
