      SUBROUTINE L
      OUTER: DO
        INNER: DO
          CYCLE OUTER
          EXIT INNER
        END DO INNER
        EXIT
      END DO OUTER
      RETURN
      END
      SUBROUTINE M
      A: DO
        CYCLE B
      END DO A
      END
