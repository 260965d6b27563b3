      SUBROUTINE S
      CONTINUE
      DATA I /1/
      DIMENSION A(3)
      END
