C     COMPLEX and DOUBLE COMPLEX arithmetic, conversions to and from the
C     complex types, and complex powers, called from main.c (which
C     prints the results until PRINT translates). -CT=s keeps REAL
C     constants single precision in C, as they are in FORTRAN.
      SUBROUTINE CPLX(Z, W, X, N, ZS, ZD, ZP, ZQ, ZN, ZX, ZI, XR, IR,
     1                ZPN)
      COMPLEX Z, W, ZS, ZD, ZP, ZQ, ZN, ZX, ZI, ZPN
      REAL X, XR
      INTEGER N, IR
      ZS = Z + W
      ZD = Z - W
      ZP = Z * W
      ZQ = Z / W
      ZN = -Z + (1.5, -0.5)
      ZX = Z * X + 2
      ZI = N
      XR = Z * W
      IR = Z
      ZPN = Z**N
      END

      SUBROUTINE DCPLX(Z, W, D, ZS, ZQ, WZ, ZW, WD)
      COMPLEX Z, WZ
      DOUBLE COMPLEX W, ZS, ZQ, ZW
      DOUBLE PRECISION D, WD
      ZS = Z + W
      ZQ = W / D
      WZ = W
      ZW = Z
      WD = W * (0.5D0, 2D0)
      END
