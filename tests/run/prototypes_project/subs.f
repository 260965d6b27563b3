      SUBROUTINE SCALE(A, N)
      REAL A
      INTEGER N
      N = N * 2
      PRINT 100, 'in scale', A
  100 FORMAT (A, F9.3)
      END
      SUBROUTINE LABEL(C, K)
      CHARACTER*(*) C
      INTEGER K
      PRINT 100, C, LEN(C), K
  100 FORMAT (A, 2I5)
      END
      REAL FUNCTION AREA(W, H)
      AREA = W * H
      END
      REAL FUNCTION TOTAL(V, M, N)
      INTEGER M, N
      REAL V(M, N)
      TOTAL = 0
      DO 10 J = 1, N
      DO 10 I = 1, M
   10 TOTAL = TOTAL + V(I, J)
      END
      REAL FUNCTION TWICE(Y)
      TWICE = 2 * Y
      END
      SUBROUTINE APPLY(F, A, B)
      EXTERNAL F
      B = F(A)
      END
      SUBROUTINE PICK(I, *, *)
      IF (I .GT. 0) RETURN 1
      RETURN 2
      END
      SUBROUTINE FLAGS(N, L)
      LOGICAL L
      IF (L) PRINT 100, 'flag', N
  100 FORMAT (A, I5)
      END
      SUBROUTINE COUNT(N)
      CALL BUMP(N)
      END
      SUBROUTINE BUMP(N)
      N = N + 1
      END
