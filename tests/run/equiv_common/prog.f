C     EQUIVALENCE with COMMON members, seen by other routines (here and
C     in sub.f): a local array over the middle of a block, a set that
C     grows the block past its end, and a member that enters COMMON
C     after its EQUIVALENCE statement.
      PROGRAM EQCOM
      COMMON /TRIO/ I, J, K
      INTEGER L(2)
      EQUIVALENCE (J, L(1))
      COMMON /GROW/ A(4)
      REAL X(4)
      EQUIVALENCE (A(3), X(1))
      REAL Y, Z
      EQUIVALENCE (Y, Z)
      COMMON /LATE/ W, Z
      INTEGER N
      I = 1
      L(1) = 2
      L(2) = 3
      DO 10 N = 1, 4
         A(N) = N
         X(N) = X(N) + 10 * N
   10 CONTINUE
      Y = 7.5
      W = 0.5
      CALL SHOW
      CALL BUMP
      PRINT 100, I, J, K, L
      PRINT 200, A, X(3), X(4)
      PRINT 200, W, Y, Z
  100 FORMAT (5I6)
  200 FORMAT (8F8.2)
      END

      SUBROUTINE BUMP
      COMMON /TRIO/ I, J, K
      COMMON /GROW/ B(6)
      COMMON /LATE/ W, Z
      I = I + 100
      J = J + 100
      K = K + 100
      B(6) = -B(6)
      Z = Z * 2
      END
