C     Harris loops: WHILE, LOOP with and without a count, DO ... UNTIL, FOR,
C     and the EXIT forms, plain and conditional, to the innermost construct
C     (break) or to an outer one (its LX_ label).
      SUBROUTINE H(N, L)
      LOGICAL L
      WHILE (N .GT. 0)
        IF (L) THEN
          EXIT WHILE
        END IF
        EXIT WHILE IF (N .EQ. 3)
      END WHILE
      LOOP (N)
        EXIT LOOP IF (L)
      END LOOP
      LOOP
        EXIT LOOP
      END LOOP
      DO
        CALL S(N)
      UNTIL (L)
      FOR I = 1, N
        CALL S(I)
      END FOR
      END
