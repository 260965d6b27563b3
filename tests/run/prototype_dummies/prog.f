C     Procedure dummies: a CHARACTER function called through one, and a
C     subroutine with ENTRY whose procedure dummy its entry lacks.
      PROGRAM X
      EXTERNAL NAMEF, ADD1
      CHARACTER*4 NAMEF, R
      CHARACTER*4 CALLC
      R = CALLC(NAMEF, 2)
      PRINT '(A)', R
      CALL FIRST(ADD1, N)
      CALL TENX(N)
      PRINT '(I5)', N
      END
      CHARACTER*4 FUNCTION NAMEF(K)
      NAMEF = 'ab'
      IF (K .EQ. 2) NAMEF = 'cd'
      END
      CHARACTER*4 FUNCTION CALLC(F, K)
      CHARACTER*4 F
      CALLC = F(K)
      END
      SUBROUTINE ADD1(N)
      N = N + 1
      END
      SUBROUTINE FIRST(S, N)
      EXTERNAL S
      N = 5
      CALL S(N)
      RETURN
      ENTRY TENX(N)
      N = N * 10
      END
