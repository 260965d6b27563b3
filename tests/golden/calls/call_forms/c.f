C     Argument forms: variables by address, a dummy through its pointer, a
C     constant through a temporary, CHARACTER data with its length, an empty
C     argument, alternate-return labels sharing one argument position.
      SUBROUTINE C(D, CH)
      CHARACTER*(*) CH
      REAL A
      CHARACTER*8 C8
      CALL SUB
      CALL SUB()
      CALL SUB(A, 1.5, C8)
      CALL SUB(D, D + 1., CH)
      CALL SUB(, A)
      CALL SUB('ABC')
      CALL ALT(*10, A, *20)
      CALL ALT(A, *20, *10, *20)
      CALL _NULSUB_
   10 CONTINUE
   20 CONTINUE
      END
