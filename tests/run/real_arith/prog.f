C     REAL and DOUBLE PRECISION arithmetic, mixed-mode conversions and
C     real powers, called from main.c (which prints the results until
C     PRINT translates). -CT=s keeps REAL constants single precision in
C     C, as they are in FORTRAN.
      SUBROUTINE REALS(X, Y, D, E, XSUM, XQUO, XMIX, DSUM, DQUO, DMIX)
      REAL X, Y, XSUM, XQUO, XMIX
      DOUBLE PRECISION D, E, DSUM, DQUO, DMIX
      XSUM = X + Y
      XQUO = X / Y
      XMIX = X * Y - X / 3.0 + 0.1
      DSUM = D + E
      DQUO = D / E
      DMIX = D * X - E / 3D0 + 0.1D0
      END

      SUBROUTINE CONV(X, D, I, K, IX, ID, XI, DI, XD, DX, XK, IMIX)
      REAL X, XI, XD, XK
      DOUBLE PRECISION D, DI, DX
      INTEGER I, IX, ID, IMIX
      INTEGER*8 K
      IX = X
      ID = D
      XI = I
      DI = I
      XD = D
      DX = X
      XK = K
      IMIX = I / 2 * X + D
      END

      SUBROUTINE RPOWS(X, Y, D, N, P1, P2, P3, P4, P5, P6, P7, P8)
      REAL X, Y, P1, P2, P3, P4, P5, P8
      DOUBLE PRECISION D, P6, P7
      INTEGER N
      P1 = X**N
      P2 = X**2
      P3 = X**(-2)
      P4 = X**0
      P5 = X**Y
      P6 = D**N
      P7 = D**0.5D0
      P8 = 2**Y
      END
