      REAL FUNCTION APPLY(F, X)
      REAL F, X
      APPLY = F(X) + 1.0
      END
      REAL FUNCTION APPLY2(G, F, X)
      REAL G, F, X
      EXTERNAL F
      APPLY2 = G(F, X)
      END
      REAL FUNCTION TWICE(F, X)
      REAL F, X
      TWICE = 2.0*F(X)
      END
      SUBROUTINE DOIT(S, C, N)
      CHARACTER*(*) C
      INTEGER N
      CALL S(C, N)
      CALL S(C(2:), N + 1)
      END
      CHARACTER*6 FUNCTION LABEL(N)
      INTEGER N
      WRITE (LABEL, '(A, I2.2)') 'no', N
      END
      SUBROUTINE START(N)
      INTEGER N, M
      N = 0
      RETURN
      ENTRY STEP(N, M)
      N = N + M
      END
      SUBROUTINE PICK(K, *, *)
      INTEGER K
      IF (K .EQ. 1) RETURN 1
      IF (K .EQ. 2) RETURN 2
      END
      SUBROUTINE NOARGS
      PRINT '(A)', 'no arguments'
      END
