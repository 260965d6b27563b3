      REAL FUNCTION SUMS()
      COMMON /SAME/ A, B
      COMMON /ORDER/ D, C
      SUMS = A*1000 + B*100 + D*10 + C
      END
      SUBROUTINE PUT(K, V)
      COMMON /SIZE/ E(4)
      E(K) = V
      END
      REAL FUNCTION PICK(K)
      COMMON /SIZE/ E(4)
      PICK = E(K)
      END
      SUBROUTINE SWAP
      COMMON Y, X
      Y = 1.
      END
