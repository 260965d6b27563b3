      PROGRAM M
      REAL X
      X = AREA(X, 1.0)
      CALL SCALE(X, 3)
      END
