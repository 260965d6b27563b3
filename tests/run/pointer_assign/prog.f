C     Fortran 90 pointer assignment (-FX=9): stores through a scalar
C     pointer reach its target; an array pointer takes its target's
C     data and bounds. Called from main.c (which prints the results
C     until PRINT translates).
      SUBROUTINE PTRS(OUT, V)
      REAL OUT(4), V
      REAL, POINTER :: P, PA(:)
      REAL, TARGET :: T, TA(4), TC(0:3)
      INTEGER I
      T = 1.5
      P => T
      P = P + V
      TA = 0
      PA => TA
      PA(2) = T
      P => TA(3)
      P = 7
      TC = 2
      PA => TC
      PA(0) = 9
      PA(3) = PA(0) + 1
      DO 10 I = 1, 4
        OUT(I) = TA(I) * 10 + TC(I-1)
   10 CONTINUE
      END
