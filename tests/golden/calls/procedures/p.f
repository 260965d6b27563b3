C     Procedures as arguments and as dummies: EXTERNAL names are passed by
C     name; a dummy procedure is called through its pointer, as a subroutine
C     or as a function in an expression.
      SUBROUTINE P(SUBR, FUNC, N)
      EXTERNAL EXT1, EXT2, FUNC
      CALL SUBR(EXT1, EXT2)
      CALL RUN(SUBR, FUNC, N)
      IF (FUNC(N, 2) .GT. 0) CALL SUBR(FUNC)
      IF (EXT2(N) .GT. 0) CALL SUBR(FUNC)
      END
