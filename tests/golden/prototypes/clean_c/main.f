C     Clean C: every routine declared with its prototype, learned from
C     the whole run (ADD is defined in subs.f); a routine outside the run
C     takes the shape of its first call; calls through a procedure dummy
C     and calls that disagree with the routine's prototype are cast.
      PROGRAM MAIN
      EXTERNAL ADD
      REAL X(2,3)
      N = 1
      CALL ADD(N, 2)
      CALL RUN(ADD, N)
      CALL OUTER(N, X)
      CALL OUTER(N)
      END
      SUBROUTINE RUN(S, N)
      CALL S(N, 3)
      END
