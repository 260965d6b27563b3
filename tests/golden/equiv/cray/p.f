C     Cray/Sun POINTER: one C pointer per pair, named after the pointee;
C     the pointer variable is that pointer in assignments (cast to the
C     pointee's pointer type), in arithmetic and as an argument.
      SUBROUTINE WALK(X, N)
      INTEGER N
      REAL X(N), B(3), S
      POINTER (P, B), (Q, S)
      DOUBLE PRECISION M(2,2)
      CHARACTER*4 T
      POINTER (PM, M)
      POINTER (PT, T)
      P = %LOC(X)
      Q = P + 8
      S = B(1) + M(2,2)
      PM = P
      PT = 0
      CALL NEXT(P)
      CALL SHOW(B, S, T)
      END
