      SUBROUTINE S(Y)
      REAL Y, X
      CHARACTER*4 C
C     the dummy X is a macro parameter; the local X stays a variable
      F(X, K) = X*K + Y
      G() = 2.5
      C(J) = 'ab'
      X = F(Y, 2) + G()
      Y = X
      END
      SUBROUTINE T
      H(I) = I + 1
      END
