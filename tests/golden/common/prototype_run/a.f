      PROGRAM P
      COMMON /BLK/ A, D
      DOUBLE PRECISION D
      COMMON /SAME/ X
      A = X
      END
      SUBROUTINE S
      COMMON /BLK/ A, D, E
      DOUBLE PRECISION D
      COMMON /SAME/ X
      E = X
      END
