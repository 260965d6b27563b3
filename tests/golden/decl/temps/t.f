      SUBROUTINE T(A, S, E)
      CHARACTER*4 A, B
      CHARACTER*(*) S
      CHARACTER*1 E
      LOGICAL L
C     string temporaries restart at every statement; two in one statement
      L = A .EQ. B
      L = A .EQ. B .AND. A .NE. B
C     a one-character temporary and an element of the CHRTMP pool
      L = E .EQ. B
      L = S//'x' .EQ. B
      END
      SUBROUTINE U(S)
      CHARACTER*(*) S
      LOGICAL L
      L = S//'x' .EQ. S//'y'
      RETURN
      END
