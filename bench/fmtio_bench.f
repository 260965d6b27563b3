C     bench/fmtio_bench.f - formatted WRITE of a million numbers (I, F, E, G) and the READ
C     back, timed; the same work as fmtio_bench.c does through the run-time library.
      PROGRAM BENCH
      INTEGER N, I, K
      PARAMETER (N = 250000)
      DOUBLE PRECISION X, Y, Z, S
      INTEGER C0, C1, C2, RATE
      OPEN(10, FILE='fmtio_bench_gf.tmp', STATUS='REPLACE')
      CALL SYSTEM_CLOCK(C0, RATE)
      DO 10 I = 1, N
        X = I * 1.2345D0
        WRITE(10, 100) I, X, 1.0D0 / X, X * X
   10 CONTINUE
  100 FORMAT(I10, F16.6, E16.8, G16.8)
      CALL SYSTEM_CLOCK(C1)
      REWIND 10
      S = 0
      DO 20 I = 1, N
        READ(10, 100) K, X, Y, Z
        S = S + K + X + Y + Z
   20 CONTINUE
      CALL SYSTEM_CLOCK(C2)
      CLOSE(10, STATUS='DELETE')
      WRITE(*, '(2F10.4, ES14.6)') REAL(C1 - C0) / RATE,
     &  REAL(C2 - C1) / RATE, S
      END
