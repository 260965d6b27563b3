C     A CHARACTER selector is copied whole into a temporary of its length; one
C     of unknown length is evaluated once, its value reached through a pointer.
      SUBROUTINE S(C, D)
      CHARACTER*200 C
      CHARACTER*(*) D, F
      EXTERNAL F
      SELECT CASE (C)
      CASE ('A')
        CALL T(1)
      CASE ('B':'D', 'X')
        CALL T(2)
      END SELECT
      SELECT CASE (D)
      CASE ('A')
        CALL T(1)
      END SELECT
      SELECT CASE (F(D))
      CASE ('A')
        CALL T(1)
      CASE DEFAULT
        CALL T(2)
      END SELECT
      END
