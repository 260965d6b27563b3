C     Routines outside the run (written in C in main.c): called with
C     variables, array elements and whole arrays, and passed as arguments;
C     translated plainly and with the prototypes -PRO learns (variables
C     only: -PRO passes an expression by value).
      SUBROUTINE T(R1, R2, R3, R4, R5)
      INTEGER R1, R2, R3, R4, R5
      INTEGER IA(3), N, K, N2
      EXTERNAL PLTWICE
      DATA IA /4, 5, 6/
      N = 3
      K = 4
      N2 = 6
      CALL PLADD(N, K, R1)
      CALL PLADD(IA(2), N2, R2)
      CALL PLSUM(IA, N, R3)
      CALL PLVARY(R4)
      CALL PLVARY(R5)
      CALL VIA(PLTWICE, N)
      R3 = R3 + 100*N
      END
      SUBROUTINE VIA(S, N)
      CALL S(N)
      END
