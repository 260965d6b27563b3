C     -CT=f: single precision library forms for REAL*4 arguments; casts and inline
C     specifics take no suffix.
      SUBROUTINE SP(X, Y, D)
      DOUBLE PRECISION D
      X = SIN(Y) + ALOG(X) + SQRT(Y) + ABS(X) + SIGN(X, Y)
      X = AMAX1(X, Y) + REAL(D) + FLOAT(1)
      D = SIN(D)
      END
