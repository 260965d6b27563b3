      SUBROUTINE S
      X =
      Y =
      Z =
      W =
      V =
      END
