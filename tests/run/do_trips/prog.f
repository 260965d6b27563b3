C     DO loops run as FORTRAN 77 counts their trips: positive, negative and
C     REAL steps, zero-trip loops, the loop variable after the loop, shared
C     terminal statements (a logical IF among them), a variable step, DO
C     WHILE, EXIT and CYCLE by construct name, implied DO loops of a PRINT.
      PROGRAM TRIPS
      CALL UP(N, I)
      PRINT 100, 'up', N, I
      CALL DOWN(N, I)
      PRINT 100, 'down', N, I
      CALL ZERO(N, I)
      PRINT 100, 'zero', N, I
      CALL REALS(N, X, N2, N3)
      PRINT 101, 'reals', N, X, N2, N3
      CALL SHARED(N, I)
      PRINT 100, 'shared', N, I
      CALL IFEND(N)
      PRINT 100, 'ifend', N
      DO 10 K = 3, -1, -4
        CALL STEPS(K, N, I)
        PRINT 100, 'steps', K, N, I
   10 CONTINUE
      CALL WHILES(N)
      PRINT 100, 'while', N
      CALL NAMED(N)
      PRINT 100, 'named', N
      PRINT 102, 'implied', (J*J, J = 1, 7, 3), (J, J = 3, 1, -1)
  100 FORMAT (A, 3I5)
  102 FORMAT (A, 6I5)
  101 FORMAT (A, I5, F6.2, 2I5)
      END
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
