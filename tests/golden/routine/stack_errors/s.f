      SUBROUTINE S
      ELSE
      END IF
      END DO
      CASE (1)
      END SELECT
      END
      SUBROUTINE T
      END
