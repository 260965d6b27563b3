C     SELECT CASE runs: integer values and ranges, CASE DEFAULT before other
C     CASEs, a CHARACTER selector longer than 132 characters that differs only
C     at its end, a LOGICAL selector, EXIT and CYCLE inside a CASE.
      PROGRAM SELECT
      INTEGER KSEL, LONGC, LOGC, LOOPC
      CHARACTER*200 C
      LOGICAL L
      DO 10 K = -2, 12
   10 PRINT 100, 'ksel', K, KSEL(K)
      C = 'A'
      PRINT 100, 'longc A', LONGC(C)
      C(200:200) = 'X'
      PRINT 100, 'longc A...X', LONGC(C)
      C = 'C'
      PRINT 100, 'longc C', LONGC(C)
      C = 'D'
      PRINT 100, 'longc D', LONGC(C)
      L = .FALSE.
      PRINT 100, 'logc F', LOGC(L)
      L = .TRUE.
      PRINT 100, 'logc T', LOGC(L)
      DO 20 N = 1, 6, 5
   20 PRINT 100, 'loopc', N, LOOPC(N)
  100 FORMAT (A, 2I5)
      END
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
