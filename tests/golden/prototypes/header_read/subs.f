      SUBROUTINE SCALE(A, N)
      REAL A
      INTEGER N
      N = N * 2
      END
      SUBROUTINE LABEL(C, K)
      CHARACTER*(*) C
      INTEGER K
      PRINT *, C, K
      END
      REAL FUNCTION AREA(W, H)
      AREA = W * H
      END
      SUBROUTINE FILL(V, M)
      REAL V(10, 3)
      INTEGER M
      V(1, 1) = M
      END
      SUBROUTINE PICK(I, *, *)
      IF (I .GT. 0) RETURN 1
      RETURN 2
      END
