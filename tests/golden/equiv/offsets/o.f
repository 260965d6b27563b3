C     Storage arrays and member pointers: a set may start before its
C     root; sets merge through a shared member; a SAVEd, STATIC or
C     DATA-initialised member makes its set static; CHARACTER members
C     count their bytes and substrings move the offset. Shapes and types
C     may be declared after the EQUIVALENCE statement.
      SUBROUTINE ROOTS
      REAL A(10), B, C(10), D
      EQUIVALENCE (A(3), B), (D, C(3))
      A(1) = B + D + C(1)
      END
      SUBROUTINE MERGES
      INTEGER I(4), J(2), K, L(2,3)
      EQUIVALENCE (I(2), J(1)), (J(2), K), (K, L(1,2))
      I(1) = J(1) + K + L(2,3)
      END
      SUBROUTINE KEPT
      INTEGER N, M, P, Q, R, S
      SAVE N
      EQUIVALENCE (N, M), (P, Q), (R, S)
      DATA P /1/
      M = M + Q + S
      END
      SUBROUTINE TEXT
      CHARACTER*10 C
      CHARACTER*4 E(2)
      INTEGER D
      EQUIVALENCE (C(3:3), D), (C, E(2)(2:2))
      C = E(1)
      D = 0
      END
      SUBROUTINE LATER
      EQUIVALENCE (A, B), (C, D)
      DIMENSION A(4)
      DOUBLE PRECISION B
      COMMON /K/ C(3)
      INTEGER D(5)
      A(1) = B + C(1) + D(5)
      END
      PROGRAM P
      DOUBLE PRECISION X
      REAL Y(2)
      EQUIVALENCE (X, Y)
      SAVE
      Y(1) = 0
      X = 1D0
      END
