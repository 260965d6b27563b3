C     EQUIVALENCE overlays read back through the other type: INTEGER,
C     REAL, DOUBLE PRECISION and CHARACTER storage, array elements,
C     substrings, two-dimensional arrays, and sets that keep their
C     values between calls (SAVE, DATA); shapes and types declared after
C     the EQUIVALENCE statement.
      PROGRAM OVRLAY
      REAL R
      INTEGER I
      EQUIVALENCE (R, I)
      CHARACTER*4 C
      INTEGER J
      EQUIVALENCE (J, C)
      DOUBLE PRECISION D
      INTEGER K(2)
      EQUIVALENCE (K, D)
      REAL A(4), B(2)
      EQUIVALENCE (A(3), B(1))
      CHARACTER*8 S
      CHARACTER*2 T
      EQUIVALENCE (T, S(3:4))
      INTEGER M(2,3), V(6)
      EQUIVALENCE (M(1,1), V)
      CHARACTER*3 CA(2)
      CHARACTER*6 CB
      EQUIVALENCE (CB, CA)
      INTEGER N
      R = 1.0
      PRINT 100, I
      C = 'ABCD'
      PRINT 100, J
      J = 1684234849
      PRINT 200, C
      D = 1.0D0
      PRINT 100, K(1), K(2)
      DO 10 N = 1, 4
         A(N) = N
   10 CONTINUE
      B(2) = 40.0
      PRINT 300, A
      PRINT 300, B
      S = 'abcdefgh'
      PRINT 200, T
      T = 'XY'
      PRINT 200, S
      DO 20 N = 1, 6
         V(N) = N * 10
   20 CONTINUE
      PRINT 100, M(2,1), M(1,2), M(2,3)
      CB = 'onetwo'
      PRINT 200, CA(2), CA(1)
      CA(1)(2:3) = 'XX'
      PRINT 200, CB
      CALL TWICE(B, 2)
      PRINT 300, A
      DO 30 N = 1, 3
         CALL COUNT
   30 CONTINUE
      CALL LATER
  100 FORMAT (3I12)
  200 FORMAT (1X, A, '/', A)
  300 FORMAT (4F8.2)
      END

      SUBROUTINE TWICE(X, N)
      REAL X(N)
      INTEGER L
      DO 10 L = 1, N
         X(L) = 2 * X(L)
   10 CONTINUE
      END

C     The counter and the total share storage that must survive calls.
      SUBROUTINE COUNT
      INTEGER CALLS, TOTAL(2), FIRST
      SAVE CALLS
      EQUIVALENCE (CALLS, TOTAL(2))
      INTEGER SEEN, LAST
      EQUIVALENCE (SEEN, LAST)
      DATA SEEN /100/
      CALLS = CALLS + 1
      TOTAL(1) = CALLS * 2
      FIRST = TOTAL(1)
      LAST = LAST + 1
      PRINT 100, TOTAL(2), FIRST, SEEN
  100 FORMAT (3I12)
      END

      SUBROUTINE LATER
      CHARACTER*4 Z(3)
      EQUIVALENCE (P, Q), (W, Z(2))
      DOUBLE PRECISION P
      INTEGER Q(2)
      CHARACTER*4 W
      P = 2.0D0
      Z(1) = 'abcd'
      Z(2) = 'efgh'
      Z(3) = 'ijkl'
      PRINT 100, Q, W
  100 FORMAT (2I12, 1X, A)
      END
