C     Array dummies of entry points are held as pointers to their first
C     element or row: 2-D explicit, adjustable, assumed size, CHARACTER.
      SUBROUTINE FIRST
      INTEGER IA(2,2), MA(L,*)
      CHARACTER*3 CA(2,2)
      RETURN
      ENTRY TWO(IA, N)
      N = IA(1,2) + IA(2,2)
      RETURN
      ENTRY ADJ(MA, L, N)
      N = MA(L,2)
      RETURN
      ENTRY CHR(CA)
      CA(2,1) = 'X'
      END
