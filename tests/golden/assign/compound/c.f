C     -OP=a: assignments whose value combines the target with the rest by one operator class
C     take C's compound forms; the others stay as they are.
      SUBROUTINE S(I, J, X, A, B, Y)
      INTEGER I, J
      REAL X, A, B, Y
      X = X + 1
      I = 1 + I
      X = A + X + B
      X = X - A + B
      X = X * (Y + 1)
      I = I - J
      X = X / 2
      X = A - X
      X = X*A/B
      X = -X + A
      END
