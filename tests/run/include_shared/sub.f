C     Two routines of one file that include defs.inc.
      SUBROUTINE SCALEV
      INCLUDE 'defs.inc'
      INTEGER I
      DO 10 I = 1, NMAX
        V(I) = V(I) * SCALE
        COUNT = COUNT + 1
   10 CONTINUE
      END

      SUBROUTINE FIRSTH(S)
      INCLUDE 'defs.inc'
      INTEGER I
      S = 0.
      DO 10 I = 1, NHALF
        S = S + V(I)
   10 CONTINUE
      COUNT = COUNT + NHALF
      END
