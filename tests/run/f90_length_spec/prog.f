C     -FX=9 with -FX=s: the F77 length specifier stays legal beside KIND selectors.
      PROGRAM LSPEC
      INTEGER*2 H
      INTEGER(KIND=4) K
      LOGICAL*1 L
      REAL*8 D
      H = 300
      K = H * 1000
      L = K .GT. 0
      D = 1.0D0 / 3.0D0
      PRINT '(I6, I8, L2, F10.6)', H, K, L, D
      END
