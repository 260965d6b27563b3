C     The MIL-STD-1753 bit functions, as calls and (with -OP=i) as C operators: logical shifts
C     of negative values, circular shifts, bit fields. main.c calls it and prints what it stored.
      SUBROUTINE BITS(I, J, N, R1, R2, R3, R4, R5, R6, R7, R8, R9, S1,
     1                S2, S3, S4, L1, L2)
      INTEGER I, J, N, R1, R2, R3, R4, R5, R6, R7, R8, R9
      INTEGER S1, S2, S3, S4
      LOGICAL L1, L2
      R1 = IAND(I, J + 1)
      R2 = IOR(I, J) - IEOR(I, J)
      R3 = NOT(I)
      R4 = ISHFT(I, 3) + 2*ISHFT(J, 1)
      R5 = ISHFT(I, -3)
      R6 = ISHFT(I, N) + ISHFT(J, -N)
      R7 = ISHFTC(I, MOD(N, 8), 8) + ISHFTC(J, -N, 32)
      R8 = IBITS(I, N / 2, 5)
      R9 = IBSET(J, N) - IBCLR(I, N)
      S1 = MOD(I, J) + 3*MOD(-J, 7)
      S2 = ISHFT(I, -31) + ISHFT(I, 31)
      S3 = IAND(ISHFT(I, -N), 255)
      S4 = ISHFT(-8, -1)
      L1 = BTEST(I, N)
      L2 = BTEST(J, 0)
      END
