C     A block is stored at its largest size in the run, whichever routine
C     or file lays it out longest: blank COMMON grows in a later routine
C     of this file, /NC/ and /ND/ grow in other.f, /NE/ is largest here and
C     smaller there; no routine's extra words may land in another block.
      PROGRAM LARGE
      COMMON I1, I2
      COMMON /NC/ J1, J2
      COMMON /ND/ D1
      COMMON /NE/ E(6)
      DOUBLE PRECISION D1
      J1 = 41
      J2 = 42
      D1 = 4.5D0
      DO 10 K = 1, 6
         E(K) = K
   10 CONTINUE
      CALL GROW
      CALL WIDEN
      PRINT '(2I4)', J1, J2
      PRINT '(F6.2)', D1
      CALL SHOWND
      CALL SHOWNC
      PRINT '(6F5.1)', E
      END
      SUBROUTINE GROW
      COMMON K(4)
      COMMON /NE/ E(6)
      K(3) = -1
      K(4) = -2
      E(6) = -6.
      END
      SUBROUTINE SHOWBC
      COMMON K(4)
      PRINT '(4I4)', K
      END
