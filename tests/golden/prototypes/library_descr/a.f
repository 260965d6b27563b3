      PROGRAM A
      REAL X(4)
      CHARACTER*5 C
      CALL LIB(X, 1)
      CALL LIB(C, 2)
      CALL LIB(%DESCR(C), 3)
      END
