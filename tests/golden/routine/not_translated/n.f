      PROGRAM N
      X = 1.5
      END
