C     EXIT and CYCLE inside a CASE leave or continue the enclosing loop.
      SUBROUTINE S(N)
      OUTER: DO I = 1, N
        DO J = 1, N
          SELECT CASE (J)
          CASE (1)
            CYCLE
          CASE (2)
            CYCLE OUTER
          CASE DEFAULT
            EXIT OUTER
          CASE (3)
            EXIT
          END SELECT
        END DO
      END DO OUTER
      END
