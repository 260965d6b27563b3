      SUBROUTINE S
      COMMON /SAME/ A, B
      COMMON /ORDER/ D, C
      COMMON /SIZE/ E(4)
      B = A + C + E(4)
      END
