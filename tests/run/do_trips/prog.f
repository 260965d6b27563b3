C     DO loops run as FORTRAN 77 counts their trips, called from main.c:
C     positive, negative and REAL steps, zero-trip loops, the loop variable
C     after the loop, shared terminal statements (a logical IF among them), a
C     variable step, DO WHILE, and EXIT and CYCLE by construct name.
      SUBROUTINE UP(N, ILAST)
      N = 0
      DO 10 I = 1, 10
   10 N = N + 1
      ILAST = I
      END
      SUBROUTINE DOWN(N, ILAST)
      N = 0
      DO 10 I = 10, 1, -3
   10 N = N + 1
      ILAST = I
      END
      SUBROUTINE ZERO(N, ILAST)
      N = 0
      DO 10 I = 5, 1
   10 N = N + 1
      ILAST = I
      END
      SUBROUTINE REALS(N1, X1, N2, N3)
      N1 = 0
      DO 10 X = 1., 0., -0.5
   10 N1 = N1 + 1
      X1 = X
      N2 = 0
      DO 20 X = 0., 1., 0.1
   20 N2 = N2 + 1
      N3 = 0
      DO 30 X = 1., 2., -0.5
   30 N3 = N3 + 1
      END
      SUBROUTINE SHARED(N, M)
      N = 0
      DO 10 I = 1, 3
        DO 10 J = 1, 4
   10 N = N + 1
      M = I*10 + J
      END
      SUBROUTINE IFEND(N)
      N = 0
      DO 10 I = 1, 4
        DO 10 J = 1, 4
   10 IF (I .LE. J) N = N + 1
      END
      SUBROUTINE STEPS(K, N, ISUM)
      N = 0
      ISUM = 0
      DO 10 I = 1, 10, K
        N = N + 1
        ISUM = ISUM + I
   10 CONTINUE
      END
      SUBROUTINE WHILES(N)
      N = 1
      DO WHILE (N .LT. 100)
        N = N*3
      END DO
      END
      SUBROUTINE NAMED(N)
      N = 0
      OUTER: DO I = 1, 5
        DO J = 1, 5
          IF (J .GT. I) CYCLE OUTER
          IF (I + J .EQ. 8) EXIT OUTER
          N = N + 1
        END DO
      END DO OUTER
      END
