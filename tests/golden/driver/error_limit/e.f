      SUBROUTINE S
      X = 1
      Y = 2
      Z = 3
      W = 4
      V = 5
      END
