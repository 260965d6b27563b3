C     Sets anchored on a COMMON member are pointers into the block: a
C     member named in COMMON after its EQUIVALENCE becomes the root, an
C     array over the middle of a block, a set that grows the block past
C     its end, and a block reached through a pointer (another layout of
C     the block in the same file).
      SUBROUTINE LATE
      REAL X, Y, V(3)
      EQUIVALENCE (X, Y), (V(2), X)
      COMMON /C/ W, Y
      X = V(1) + W
      END
      SUBROUTINE MIDDLE
      COMMON /T/ I, J, K
      INTEGER L(2)
      CHARACTER*8 NAME
      COMMON /N/ NAME
      CHARACTER*2 PART
      EQUIVALENCE (J, L), (PART, NAME(5:6))
      L(2) = I + J + K
      PART = 'AB'
      END
      SUBROUTINE GROWS
      COMMON /G/ A(4)
      REAL X(4)
      EQUIVALENCE (A(3), X(1))
      X(4) = A(1)
      END
      SUBROUTINE OTHER
      COMMON /G/ B(6)
      REAL Z
      EQUIVALENCE (Z, B(2))
      Z = B(6)
      END
      SUBROUTINE TYPED
      EQUIVALENCE (C, D)
      COMMON /K/ D
      CHARACTER*6 C
      C = 'abc'
      END
