C     Cray/Sun POINTER: pointees of several shapes based on addresses
C     taken with %LOC, moved by byte arithmetic, stored through, passed
C     to a routine; a pointee with adjustable bounds.
      PROGRAM CRAY
      REAL X(4), B(3)
      POINTER (P, B)
      INTEGER V
      POINTER (Q, V)
      INTEGER K(2,2), M(2,2)
      POINTER (PM, M)
      CHARACTER*8 S
      CHARACTER*3 T
      POINTER (PT, T)
      INTEGER N
      DATA X /1.0, 2.0, 3.0, 4.0/
      DATA K /11, 21, 12, 22/
      P = %LOC(X)
      PRINT 100, B
      P = P + 4
      PRINT 100, B
      B(1) = 9.0
      PRINT 100, X
      N = 5
      Q = %LOC(N)
      V = V * 3
      PRINT 200, N, V
      PM = %LOC(K)
      PRINT 200, M(2,1), M(1,2), M(2,2)
      S = 'abcdefgh'
      PT = %LOC(S) + 2
      PRINT 300, T
      T = 'XYZ'
      PRINT 300, S
      CALL HALVE(B, 3)
      PRINT 100, X
      CALL TABLE(K, 2)
      PRINT 200, K
  100 FORMAT (4F8.2)
  200 FORMAT (4I6)
  300 FORMAT (1X, A)
      END

      SUBROUTINE HALVE(A, N)
      INTEGER N, I
      REAL A(N)
      DO 10 I = 1, N
         A(I) = A(I) / 2
   10 CONTINUE
      END

      SUBROUTINE TABLE(A, N)
      INTEGER N, A(N,N), T(N,N)
      POINTER (PT, T)
      PT = %LOC(A)
      PRINT 100, T(1,2), T(2,2)
      T(2,1) = 0
  100 FORMAT (2I6)
      END
