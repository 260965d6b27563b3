C     A CHARACTER selector is copied whole into a temporary of its length; one
C     of unknown length is compared in place.
      SUBROUTINE S(C, D)
      CHARACTER*200 C
      CHARACTER*(*) D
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
      END
