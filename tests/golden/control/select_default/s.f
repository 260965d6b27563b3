C     CASE DEFAULT before other CASEs runs only when no CASE matches: its
C     block follows the last CASE. A SELECT with only a default.
      SUBROUTINE S(K)
      SELECT CASE (K)
      CASE (1)
        CALL T(1)
      CASE DEFAULT
        CALL T(0)
      CASE (2)
        CALL T(2)
   20 END SELECT
      SELECT CASE (K)
      CASE DEFAULT
        CALL T(0)
      CASE (3)
        CALL T(3)
      END SELECT
      SELECT CASE (K)
      CASE DEFAULT
        CALL T(0)
      END SELECT
      END
