C     PARAMETER constants, statement functions and temporaries, called from main.c.
      INTEGER FUNCTION NVAL()
      PARAMETER (N = 10, M = N + 1, K = -3)
      NVAL = M*K
      END
      REAL FUNCTION SF(Y)
      REAL Y
      F(X, K) = X*K + Y
      SF = F(Y, 2) + 1
      END
      LOGICAL FUNCTION SAME(A, S)
      CHARACTER*4 A
      CHARACTER*(*) S
      CHARACTER*6 P
      PARAMETER (P = 'abcd')
      SAME = A .EQ. P .AND. S//'x' .EQ. 'abcdx'
      END
