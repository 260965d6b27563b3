C     DATA for arrays: repeat counts, a run-length table, implied-DO
C     lists (nested, with a step), CHARACTER values cut and padded to
C     their element length, elements one by one. The routine copies the
C     tables into its arguments for main.c to print (until PRINT
C     translates). The implied-DO variable I keeps its own value.
      SUBROUTINE TABLES(I, R, K, E, C, S)
      REAL R(100), E(2,3), RL(100), EL(2,3)
      INTEGER K(5), KL(5)
      CHARACTER*4 C(3), CL(3)
      CHARACTER*1 S(4), SL(4)
      DATA RL /60*1.5, 40*-2.0/
      DATA KL /1, 2, 3*4/
      DATA ((EL(I,J), I=1,2), J=1,3) /1.,2.,3.,4.,5.,6./
      DATA CL /'AB', 'CDEFG', 'H'/
      DATA (SL(I), I=1,4,2) /2*'X'/, SL(2), SL(4) /'Y', 'Z'/
      DO 10 L = 1, 100
        R(L) = RL(L)
 10   CONTINUE
      DO 20 L = 1, 5
        K(L) = KL(L)
 20   CONTINUE
      DO 30 L = 1, 3
        E(1,L) = EL(1,L)
        E(2,L) = EL(2,L)
        C(L) = CL(L)
 30   CONTINUE
      DO 40 L = 1, 4
        S(L) = SL(L)
 40   CONTINUE
      RL(1) = RL(1) + 1
      END
