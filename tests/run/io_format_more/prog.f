C     More edit descriptors: D and exponent digits, sign control, scale factor on F,
C     tab left and right, octal and hexadecimal, a record left open by $.
      PROGRAM FMTMOR
      INTEGER I
      REAL X
      DOUBLE PRECISION D
      I = 255
      X = 12.345
      D = -0.000123456789D0
      PRINT 100, D, X, X
  100 FORMAT (D15.6, E12.4E3, E10.3E1)
      PRINT 200, I, I, X
  200 FORMAT (SP, I5, SS, I5, SP, F8.2)
      PRINT 300, X, X
  300 FORMAT (2PF10.3, -1PE12.4)
      PRINT 400, I, I
  400 FORMAT (I4, TL2, 'ab', TR3, I3)
      PRINT 500, I, I, I
  500 FORMAT (O6, Z5, O6.4)
      PRINT 600, 'no newline'
  600 FORMAT (A, $)
      PRINT 700, I
  700 FORMAT (' then', I4)
      END
