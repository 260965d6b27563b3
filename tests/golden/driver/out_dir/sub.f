      SUBROUTINE S
      END
