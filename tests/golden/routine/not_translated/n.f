      PROGRAM N
      EQUIVALENCE (X, Y)
      END
