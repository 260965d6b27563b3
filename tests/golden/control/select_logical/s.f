      SUBROUTINE S(L)
      LOGICAL L
      SELECT CASE (L)
      CASE (.TRUE.)
        CALL T(1)
      CASE (.FALSE.)
        CALL T(0)
      END SELECT
      END
