C     A project translated plainly, then again with the prototype header that
C     a -PRO run wrote: scalars the callee never stores into travel by value,
C     CHARACTER with its length, arrays, alternate returns, a function passed
C     as an argument (its own arguments stay by address).
      PROGRAM PROTO
      REAL X, Y, V(4, 3), TOTAL, AREA, TWICE
      INTEGER K, I, J
      CHARACTER*6 NAME
      LOGICAL FLAG
      EXTERNAL TWICE
      K = 3
      X = 1.5
      NAME = 'kite'
      FLAG = .TRUE.
      DO 5 J = 1, 3
      DO 5 I = 1, 4
    5 V(I, J) = I + 10 * J
      CALL SCALE(X, K)
      PRINT 100, 'scale', X, K
      CALL LABEL(NAME, K)
      CALL LABEL('string', 2 * K)
      PRINT 101, 'area', AREA(X, 2.0), AREA(X + 1.0, REAL(K))
      PRINT 100, 'total', TOTAL(V, 4, 3), 12
      CALL APPLY(TWICE, X, Y)
      PRINT 101, 'apply', Y, TWICE(Y)
      CALL PICK(K, *10, *20)
   10 PRINT 102, 'picked 1'
      GO TO 30
   20 PRINT 102, 'picked 2'
   30 CALL FLAGS(K, FLAG)
      CALL PICK(-K, *40, *50)
   40 PRINT 102, 'picked 1'
      GO TO 60
   50 PRINT 102, 'picked 2'
   60 CALL COUNT(K)
      PRINT 100, 'count', X, K
  100 FORMAT (A, F9.3, I5)
  101 FORMAT (A, 2F9.3)
  102 FORMAT (A)
      END
