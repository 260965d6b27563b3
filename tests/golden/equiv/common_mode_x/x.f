C     -COM=x: members of a block are separate variables, so a set that
C     reaches past its own member warns; a set within it is exact.
      SUBROUTINE S
      COMMON /T/ I, J(2), K
      INTEGER L(3), M
      EQUIVALENCE (J(2), L(1)), (K, M)
      L(1) = I + M
      END
