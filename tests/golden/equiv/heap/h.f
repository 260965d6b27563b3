C     -ALLOC=1: automatic sets over 1024 bytes come from the heap through
C     the slots of _alloc after the local objects, checked at entry and
C     freed at every return; smaller and static sets stay declared.
      SUBROUTINE TWO
      REAL A(1000), B(10), C(600), D(10), E(2), F
      EQUIVALENCE (A, B), (C, D), (E, F)
      A(1) = B(1) + C(2) + D(3) + E(1) + F
      IF (F .GT. 0) RETURN
      END
      SUBROUTINE MIXED
      REAL A(1000), B(10), W(300), S(300), T
      EQUIVALENCE (A, B), (S, T)
      SAVE S
      A(1) = B(1) + W(1) + T
      END
      SUBROUTINE ONE
      INTEGER K(400), L
      EQUIVALENCE (K(2), L)
      K(1) = L
      END
