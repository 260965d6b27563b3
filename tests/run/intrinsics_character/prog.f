C     The CHARACTER intrinsics: CHAR and ICHAR over every code, INDEX found and not found and
C     with trailing blanks, LEN, and the ASCII comparisons with blank padding. main.c calls
C     each routine and prints what it stored.
      SUBROUTINE CODES(N, R1, R2, R3)
      INTEGER N, R1, R2, R3
      CHARACTER*1 E
      CHARACTER*3 F
      E = CHAR(N)
      F = 'XYZ'
      F(2:2) = CHAR(N)
      R1 = ICHAR(E)
      R2 = ICHAR(CHAR(N))
      R3 = ICHAR(F(2:2)) + 1000*ICHAR(F(3:3))
      END

      SUBROUTINE FINDS(R1, R2, R3, R4, R5, R6, R7, R8)
      INTEGER R1, R2, R3, R4, R5, R6, R7, R8
      CHARACTER*10 C
      CHARACTER*4 D
      C = 'HELLO'
      D = 'LO'
      R1 = INDEX(C, 'LO') + 100*INDEX(C, 'XYZ')
      R2 = INDEX(C, D)
      R3 = INDEX('AB  CD', ' ') + 100*INDEX('ABC', 'ABCD')
      R4 = LEN(C) + 100*LEN(D) + 10000*LEN('XYZ')
      R5 = ICHAR('A') + 1000*ICHAR(' ')
      R6 = ICHAR(C(5:5)) + 1000*ICHAR(C(6:6))
      R7 = INDEX(C(2:), 'L') + 100*INDEX(C(3:4), 'LL')
      R8 = ICHAR(CHAR(7)) + 1000*ICHAR(CHAR(200))
      END

      SUBROUTINE COMPS(L1, L2, L3, L4, L5, L6, L7, L8)
      LOGICAL L1, L2, L3, L4, L5, L6, L7, L8
      CHARACTER*10 C
      CHARACTER*1 E
      C = 'HELLO'
      E = 'a'
      L1 = LGE(C, 'HELLO')
      L2 = LLT('ABC', 'ABD')
      L3 = LGT(E, 'B')
      L4 = LLE(C, 'HELLO  ')
      L5 = LGE('ABC ', 'ABC') .AND. LLE('ABC ', 'ABC')
      L6 = LLT(E, 'A')
      L7 = LGT(C, 'HELL')
      L8 = LLT(C(1:2), 'HF')
      END
