C     Intrinsics named in INTRINSIC and passed as actual arguments by their wrapper names;
C     inline ones and generics without a specific of their own cannot be passed.
      SUBROUTINE PASSED(X)
      INTRINSIC SIN, DSIN, IABS, AINT, CSQRT, INDEX, MAX, LOG, REAL
      CALL APPLY(SIN, DSIN, IABS, AINT, CSQRT, INDEX)
      X = F(SIN, X)
      CALL APPLY(MAX)
      CALL APPLY(LOG)
      CALL APPLY(REAL)
      END
