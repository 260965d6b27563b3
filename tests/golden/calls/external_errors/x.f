      SUBROUTINE X(A)
      SAVE B
      EXTERNAL A, B
      EXTERNAL C, D
      EXTERNAL 10
      END
