C     -COM=i: the main routine gets its blocks at run time, so members
C     anchored in COMMON take their values after the blocks are set.
      PROGRAM M
      COMMON /C/ A(4)
      REAL X(2), Y
      EQUIVALENCE (A(2), X), (Y, Z)
      X(1) = A(1) + Y + Z
      CALL S
      END
      SUBROUTINE S
      COMMON /C/ A(4)
      REAL X(2)
      EQUIVALENCE (A(2), X)
      X(2) = A(1)
      END
