      SUBROUTINE T(X)
      INTEGER H
      INTERFACE
        FUNCTION U(Z)
        END FUNCTION
        SUBROUTINE H(A)
        END SUBROUTINE
        REAL FUNCTION V(A: B)
        END
        SUBROUTINE W
        END FUNCTION
        X = 1
      END INTERFACE
      X = 2
      END
