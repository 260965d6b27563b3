      PROGRAM MAIN
      REAL X, V(10, 3)
      INTEGER K
      CHARACTER*4 NAME
      K = 1
      X = 2.0
      NAME = 'ab'
      CALL SCALE(X, K)
      CALL LABEL(NAME, K)
      X = AREA(X, 3.0)
      CALL FILL(V, K)
      CALL PICK(K, *10, *20)
   10 CALL EXT(X, K + 1)
C     An INTEGER where the header says double: converted.
   20 CALL SCALE(K, K)
C     No CHARACTER where the header expects one: its size is the length.
      CALL LABEL(K, K)
C     Not in the header.
      CALL OTHER(X)
      PRINT *, X, K
      END
