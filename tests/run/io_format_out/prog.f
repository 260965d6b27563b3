C     FORMAT-driven output: integer, fixed, exponent and general editing, scale factor,
C     logical and character fields, literal text, slash and colon, reversion, an implied DO.
      PROGRAM FMTOUT
      INTEGER I, N
      REAL X, Y
      DOUBLE PRECISION D
      LOGICAL L
      CHARACTER*8 S
      I = 42
      N = -7
      X = 3.14159
      Y = -0.5
      D = 2.718281828459045D0
      L = .TRUE.
      S = 'ABCDEF'
      PRINT 100, I, N, X, Y
  100 FORMAT (1X,I5,I4.3,F10.4,F6.1)
      WRITE(6,200) D, X, D
  200 FORMAT (E14.6, 1PE12.4, G15.7)
      WRITE(*,300) L, S, S
  300 FORMAT (L3, 2X, A, '|', A3, '|')
      WRITE(6,400) (I, I=1,7)
  400 FORMAT (5I3)
      PRINT 600, X, X, X, Y
  600 FORMAT ('X=', F8.3 / 'X=', E10.3, :, ' end' / (T5, F6.2))
      WRITE(6,'(A,I3,A)') 'I=', I, '.'
      WRITE(6,700) 1.5, 2.5, 0.5, 1234567.0
  700 FORMAT (3F5.0, F6.1)
      WRITE(6,800) 'it''s', 12
  800 FORMAT (A, 3X, 'n=', I2.2, 4HHOLL)
C     A minimum of zero digits writes zero as blanks, with SP as well; a minimum above zero
C     keeps the sign
      J = 0
      K = 7
      WRITE(6,900) J, K, J, J, K, -K, J, K
  900 FORMAT (1X,SP,'(',I4.0,')(',I4.0,')',SS,'(',I4.0,')',
     1        SP,3('(',I4.2,')'),'(',I0.0,')(',I1.0,')')
      WRITE(6,910) J, K, J, K, J, K, J
  910 FORMAT (1X,SP,2('(',B4.0,')(',O4.0,')'),'(',Z4.0,')(',Z4.0,')',
     1        '(',B0.0,')')
      END
