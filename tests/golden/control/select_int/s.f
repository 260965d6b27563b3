C     An integer selector: values, ranges and open ranges; a nested SELECT.
      SUBROUTINE S(K, J)
      SELECT CASE (K + 1)
      CASE (1)
        CALL T(1)
      CASE (2:5, 7)
        SELECT CASE (J)
        CASE (:0)
          CALL T(2)
        CASE (10:)
          CALL T(3)
        END SELECT
      CASE DEFAULT
        CALL T(4)
      END SELECT
   10 SELECT CASE (K)
      END SELECT
      END
