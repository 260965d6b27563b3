C     The default loop heads: unit steps, a constant step, a variable step
C     counted with DOCNT, a zero step, shared terminal labels.
      SUBROUTINE D(N, K)
      DO 10 I = 1, N
        DO 10 J = N, 1, -1
          CALL S(I, J)
   10 CONTINUE
      DO 20 I = 1, N, 2
   20 CALL S(I, 1)
      DO 30 I = 1, N, K
   30 CALL S(I, 2)
      DO 40 I = 1, 10, 0
   40 CONTINUE
      DO 50, I = N+1, N*2
   50 CONTINUE
      END
