      SUBROUTINE WIDEN
      COMMON /NC/ J(6)
      COMMON /ND/ D(3)
      COMMON /NE/ E(2)
      DOUBLE PRECISION D
      J(5) = 5
      J(6) = 6
      D(3) = -3.D0
      E(2) = 20.
      CALL SHOWBC
      END
      SUBROUTINE SHOWNC
      COMMON /NC/ J(6)
      PRINT '(6I4)', J(1), J(2), J(5), J(6)
      END
      SUBROUTINE SHOWND
      COMMON /ND/ D(3)
      DOUBLE PRECISION D
      PRINT '(3F6.2)', D(1), D(3)
      END
