C     Hollerith actuals for CHARACTER and INTEGER dummies, a REAL actual for a CHARACTER dummy and
C     a CHARACTER actual for an INTEGER dummy of routines defined before the call, and routines
C     named like functions of the run-time library.
      SUBROUTINE TELL(S)
      CHARACTER*(*) S
      WRITE (*, '(A)') 'TOLD'
      END
      SUBROUTINE SHOWI(IA)
      INTEGER IA(2)
      WRITE (*, '(2A4)') IA
      END
      SUBROUTINE CHECK(R)
      REAL R
      IF (R .LT. 0.0) CALL TELL(R)
      END
      PROGRAM P
      CHARACTER*8 C
      DOUBLE PRECISION Z
      C = 'WXYZ1234'
      CALL SHOW(11HHELLO WORLD, 11)
      CALL SHOW(1HX, 1)
      CALL SHOWI(8HABCDEFGH)
      CALL SHOWI(C)
      CALL LATER(8HIJKLMNOP)
      CALL CHECK(1.0)
      CALL CHECK(-1.0)
      CALL CDIV(1.0D0, 2.0D0, Z)
      WRITE (*, '(F6.2)') Z
      CALL STRPAD(Z)
      CALL CADD(Z)
      WRITE (*, '(F6.2)') Z
      WRITE (*, '(I3)') LENF(5HABCDE)
      END
      SUBROUTINE SHOW(MSG, N)
      CHARACTER*(*) MSG
      INTEGER N
      WRITE (*, '(A)') MSG(1:N)
      END
      SUBROUTINE LATER(IA)
      INTEGER IA(2)
      WRITE (*, '(2A4)') IA
      END
      SUBROUTINE CDIV(A, B, C)
      DOUBLE PRECISION A, B, C
      C = A / B
      END
      SUBROUTINE STRPAD(Z)
      DOUBLE PRECISION Z
      Z = Z + 1
      END
      SUBROUTINE CADD(Z)
      DOUBLE PRECISION Z
      Z = Z * 10
      END
      INTEGER FUNCTION LENF(S)
      CHARACTER*(*) S
      LENF = ICHAR(S(5:5))
      END
