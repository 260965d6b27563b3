C     SELECT CASE runs, called from main.c: integer values and ranges, CASE
C     DEFAULT before other CASEs, a CHARACTER selector longer than 132
C     characters that differs only at its end, a LOGICAL selector, EXIT and
C     CYCLE inside a CASE.
      INTEGER FUNCTION KSEL(K)
      SELECT CASE (K * 2)
      CASE (:-1)
        KSEL = -1
      CASE DEFAULT
        KSEL = 99
      CASE (0)
        KSEL = 0
      CASE (2:6, 10)
        KSEL = 1
      CASE (20:)
        KSEL = 2
      END SELECT
      END
      INTEGER FUNCTION LONGC(C)
      CHARACTER*200 C
      SELECT CASE (C)
      CASE ('A')
        LONGC = 1
      CASE ('B':'C')
        LONGC = 2
      CASE DEFAULT
        LONGC = 0
      END SELECT
      END
      INTEGER FUNCTION LOGC(L)
      LOGICAL L
      SELECT CASE (L)
      CASE (.TRUE.)
        LOGC = 1
      CASE (.FALSE.)
        LOGC = 0
      END SELECT
      END
      INTEGER FUNCTION LOOPC(N)
      LOOPC = 0
      DO I = 1, N
        SELECT CASE (I)
        CASE (2)
          CYCLE
        CASE (5)
          EXIT
        CASE DEFAULT
          LOOPC = LOOPC + I
        END SELECT
      END DO
      END
