      PROGRAM MAIN
      REAL X, V(10, 3), W(5)
      INTEGER K
      CHARACTER*4 NAME
      INTRINSIC SIN
      K = 1
      X = 2.0
      NAME = 'ab'
C     Calls that agree with the definitions.
      CALL SCALE(X, K)
      CALL LABEL(NAME, K)
      X = AREA(X, 3.0)
      CALL FILL(V, K)
      CALL PICK(K, *10, *20)
   10 CALL EXT(X, K + 1)
      CALL USEFN(SIN, AREA)
C     Argument count.
   20 CALL SCALE(X)
      X = AREA(X)
C     Argument types.
      CALL SCALE(K, K)
      CALL FILL(W, K)
C     CHARACTER data where none is expected, and none where it is.
      CALL LABEL(K, K)
      CALL SCALE(NAME, K)
C     Forms.
      CALL PICK(K, 10, *20)
      CALL SCALE(AREA, K)
C     Procedures defined in a later file.
      CALL LATE(X, K)
      CALL LATER(X, K)
      END
