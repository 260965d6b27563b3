      SUBROUTINE T(D, CH)
      CHARACTER*(*) CH
      CALL SUB(D, 1.5, CH, *10)
   10 CONTINUE
      END
