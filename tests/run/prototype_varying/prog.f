C     A routine outside the run (written in C in main.c) called with
C     differing argument counts, next to routines called alike each time.
      SUBROUTINE T(R1, R2, R3, R4, R5)
      INTEGER R1, R2, R3, R4, R5
      INTEGER IA(3), N
      EXTERNAL PLTWICE
      DATA IA /4, 5, 6/
      N = 3
      CALL PLADD(N, 4, R1)
      CALL PLADD(IA(2), N*2, R2)
      CALL PLSUM(IA, 3, R3)
      CALL PLVARY(R4)
      CALL PLVARY(R5, 7)
      CALL VIA(PLTWICE, N)
      R3 = R3 + 100*N
      END
      SUBROUTINE VIA(S, N)
      CALL S(N)
      END
