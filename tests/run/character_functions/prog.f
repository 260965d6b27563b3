C     CHARACTER function values: two references in one expression or call are two values, and
C     a CHARACTER*(*) function's value has the length its caller declares. main.c calls T and
C     prints what it stored.
      CHARACTER*4 FUNCTION F(I)
      F = 'AB'
      IF (I .EQ. 2) F = 'CD'
      END

      CHARACTER*(*) FUNCTION G(I)
      G = 'XY'
      IF (I .EQ. 2) G = 'XYZW'
      END

      SUBROUTINE SAME(A, B, L)
      CHARACTER*(*) A, B
      LOGICAL L
      L = A .EQ. B
      END

      SUBROUTINE T(R1, R2, R3, R4, R5, L1, L2, L3)
      INTEGER R1, R2, R3, R4, R5
      LOGICAL L1, L2, L3
      CHARACTER*8 C
      CHARACTER*6 D
      CHARACTER*4 F
      CHARACTER*3 G
      C = F(1) // F(2)
      R1 = ICHAR(C(1:1)) + 1000*ICHAR(C(5:5))
      L1 = F(1) .EQ. F(2)
      CALL SAME(F(1), F(2), L2)
      D = G(1) // 'Q'
      R2 = ICHAR(D(3:3)) + 1000*ICHAR(D(4:4))
      D = G(2) // 'Q'
      R3 = ICHAR(D(3:3)) + 1000*ICHAR(D(4:4))
      R4 = INDEX(F(2) // F(1), 'AB')
      R5 = LEN(G(1))
      L3 = LLT(F(1), F(2))
      END
