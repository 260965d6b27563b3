      PROGRAM P
      COMMON /BLK/ A, B(10)
      COMMON N
      A = B(2) + N
      END
      SUBROUTINE S
      COMMON /BLK/ A, B(10)
      COMMON N
      B(3) = A
      END
