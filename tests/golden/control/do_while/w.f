      SUBROUTINE W(L, M)
      LOGICAL L, M
      DO WHILE (L .AND. M)
        CALL S
      END DO
      DO 10 WHILE (L)
        DO 10 I = 1, 3
          CALL S
   10 CONTINUE
      END
