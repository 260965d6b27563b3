C     Resolution and INTRINSIC statement errors.
      SUBROUTINE ERRS(X, I, D, Z)
      DOUBLE PRECISION D
      COMPLEX Z
      INTEGER ALOG
      INTRINSIC SIN, SIN
      INTRINSIC FOO
      INTRINSIC MAX, LOG
      X = SNGL(X)
      X = SQRT(I)
      Z = CMPLX(X, X, X)
      I = ALOG(X)
      X = MOD(X)
      END
