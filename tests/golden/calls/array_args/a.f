C     Array elements go by address, whole arrays by name.
      SUBROUTINE ARR(A, N)
      DIMENSION A(N), B(10), C(3,4)
      CALL SUB(A(2), A)
      CALL SUB(B(N), B, C(1,2), C)
      END
