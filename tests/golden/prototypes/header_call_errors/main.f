      PROGRAM MAIN
      REAL X, V(10, 3)
      INTEGER K
      CHARACTER*4 NAME
      CALL PICK(K, 10, *20)
      CALL FILL(3.0, K)
      CALL SCALE(V, K)
      CALL SCALE(NAME, K)
   20 CALL SCALE(X, K)
      END
