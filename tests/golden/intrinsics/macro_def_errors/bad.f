C     Errors in intrnsdef statements are each reported, and then the run ends.
      X = 1.0
      END
