C     CHARACTER lengths written as PARAMETER names and constant expressions: locals, arrays,
C     COMMON members, DATA, functions, dummies, and the -STR=i start of NUL-terminated strings.
      PROGRAM CHLEN
      PARAMETER (LPI = 6, L2 = 2*LPI)
      CHARACTER*(LPI) CCOM, CLOC
      CHARACTER*(L2+1) BIG
      CHARACTER*(LPI) ARR(3)
      CHARACTER * ( 8 ) A
      CHARACTER M(2)*(9), N*(LPI-1), ONE*(LPI-5)
      CHARACTER*(2*3) FUN
      COMMON /BLKC/ CCOM
      DATA M / 'JANUARY', 'FEBRUARY' /
      CCOM = 'COMMON'
      CLOC = 'LOCAL'
      A = 'AM'
      BIG = 'ABCDEFGHIJKLMNOP'
      N = 'ABCDEFG'
      ONE = 'XY'
      ARR(2) = 'XYZ'
      ARR(3) = N // ONE
      PRINT '(1X,A,1H/,A,1H/,I2)', CCOM, CLOC, LEN(CLOC)
      WRITE (*, '(A,A,A,A)') A, '|', M(2), '|'
      WRITE (*, '(1X,A,I3,4A,I2)') BIG, LEN(BIG), '|', M(1), '|', N,
     1  LEN(N)
      WRITE (*, '(1X,A,A,A,I2,A,I2)') ONE, ARR(2), ARR(3), LEN(ARR(1)),
     1  '|', LEN(ONE)
      WRITE (*, '(1X,A,A,I2)') FUN('HI'), '|', LEN(FUN('X'))
      CALL SUB(BIG, CLOC)
      CALL SHOWC
      END
      CHARACTER*(2*3) FUNCTION FUN(S)
      CHARACTER*(*) S
      FUN = S // '++'
      END
      SUBROUTINE SUB(S, T)
      PARAMETER (LEN4 = 4)
      CHARACTER*(*) S
      CHARACTER*(LEN4) T, LOC
      LOC = S
      WRITE (*, '(1X,A,A,A,I2,A,I2)') LOC, '|', T, LEN(LOC), '|', LEN(T)
      T = 'SUBX'
      END
      SUBROUTINE SHOWC
      PARAMETER (LPI = 6)
      CHARACTER*(LPI) CCOM
      COMMON /BLKC/ CCOM
      WRITE (*, '(1X,A)') CCOM
      END
