C     NAME(...) = on the left: a statement function, unless NAME is CHARACTER data and the
C     parenthesis does not begin with a lone name.
      SUBROUTINE S(Y, I)
      CHARACTER*4 C, D
      REAL Y
      INTEGER I
      F(X) = X*2
      C(I) = 'A'
      D(1:1) = 'A'
      D(I:) = C(1)
      Y = F(Y)
      END
