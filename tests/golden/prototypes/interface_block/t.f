      SUBROUTINE T(X, C)
      CHARACTER*8 C
      INTERFACE
        REAL FUNCTION G(Y)
          REAL Y
        END FUNCTION G

        CHARACTER FUNCTION NAME*8(I)
          INTEGER I
        END FUNCTION
        INCLUDE 'kount.inc'
        SUBROUTINE H(A, B)
          REAL A, B
        END SUBROUTINE H
      END INTERFACE
      X = G(X)
      C = NAME(1)
      CALL H(X, X)
      X = KOUNT(3)
      END
