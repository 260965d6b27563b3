C     Arrays in a FORTRAN program: column-major storage seen through a
C     one-dimensional dummy, adjustable and assumed-size dummies, arrays
C     passed whole and by element, lower bounds other than 1, three
C     dimensions, and CHARACTER arrays with an assumed-length dummy.
      PROGRAM ARRAYS
      INTEGER A(3,4), B(0:2,-1:1), V(10), I, J, K, ISUM
      REAL X(2,2,2)
      CHARACTER*3 NAMES(3)
      DO 20 J = 1, 4
        DO 10 I = 1, 3
          A(I,J) = 10*I + J
   10   CONTINUE
   20 CONTINUE
      CALL FLAT(A, 12)
      CALL SHOW(A, 4, 3)
      CALL FLAT(A(1,2), 3)
      CALL SHOW(A(2,3), 2, 2)
      DO 40 J = -1, 1
        DO 30 I = 0, 2
          B(I,J) = I*10 + J
   30   CONTINUE
   40 CONTINUE
      PRINT 100, B(0,-1), B(2,1), B(1,0)
      CALL FLAT(B, 9)
      DO 50 I = 1, 10
        V(I) = I*I
   50 CONTINUE
      PRINT 100, ISUM(V, 10), ISUM(V(5), 3), V(10)
      DO 60 K = 1, 2
      DO 60 J = 1, 2
      DO 60 I = 1, 2
        X(I,J,K) = I + 10*J + 100*K
   60 CONTINUE
      PRINT 200, X
      PRINT 200, X(2,1,2), X(1,2,1)
      NAMES(1) = 'ONE'
      NAMES(2) = 'TWO'
      NAMES(3) = 'SIX'
      CALL MARK(NAMES, 3)
      PRINT 300, NAMES, NAMES(2)(2:3)
  100 FORMAT (3I6)
  200 FORMAT (8F6.0)
  300 FORMAT (4(1X,A))
      END
      SUBROUTINE FLAT(V, N)
      INTEGER N, V(*)
      PRINT 100, (V(I), I = 1, N)
  100 FORMAT (12I4)
      END
      SUBROUTINE SHOW(M, NR, NC)
      INTEGER NR, NC, M(NR, NC)
      DO 10 I = 1, NR
        PRINT 100, (M(I,J), J = 1, NC)
   10 CONTINUE
  100 FORMAT (4I4)
      END
      INTEGER FUNCTION ISUM(V, N)
      INTEGER N, V(N)
      ISUM = 0
      DO 10 I = 1, N
        ISUM = ISUM + V(I)
   10 CONTINUE
      END
      SUBROUTINE MARK(S, N)
      INTEGER N
      CHARACTER*(*) S(N)
      S(N)(3:3) = '*'
      S(1) = S(2)(1:1) // S(1)
      END
