C     The numeric intrinsics of FORTRAN 77 by every specific name, at ordinary values and at the
C     edges (signs of MOD, SIGN and DIM, halves of NINT and ANINT, long MAX and MIN lists).
C     main.c calls each routine and prints what it stored.
      SUBROUTINE INTS(I, J, K, R1, R2, R3, R4, R5, R6, R7, R8, R9)
      INTEGER I, J, K, R1, R2, R3, R4, R5, R6, R7, R8, R9
      R1 = MOD(I, J) + 10*MOD(-I, J) + 100*MOD(I, -J)
      R2 = ISIGN(I, -1) + 10*ISIGN(-I, 0) + 100*SIGN(K, J)
      R3 = IDIM(I, J) + 10*IDIM(J, I) + 100*DIM(-J, -I)
      R4 = IABS(-I) + 10*ABS(K)
      R5 = MAX(I, J, K, 2, -9) + 100*MIN0(I, J, K, 2, -9)
      R6 = MAX0(I, J) - MIN(I, J)
      R7 = MAX(3, 8) + MIN(3, 8)
      R8 = MAX1(2.7, 3.9, 1.1) + 10*MIN1(-2.7, 3.9)
      R9 = INT(AMAX0(I, J, K)) + 100*INT(AMIN0(I, K))
      END

      SUBROUTINE ROUNDS(X, R1, R2, R3, R4, R5, R6, A1, A2, A3, A4, D1,
     1                  D2)
      REAL X, A1, A2, A3, A4
      INTEGER R1, R2, R3, R4, R5, R6
      DOUBLE PRECISION D1, D2
      R1 = INT(X)
      R2 = NINT(X)
      R3 = NINT(-X)
      R4 = IFIX(-X) + 100*IDINT(DBLE(X))
      R5 = IDNINT(DBLE(X) + 1D0)
      R6 = NINT(0.5) + 10*NINT(-0.5) + 100*NINT(1.4999)
      A1 = AINT(X)
      A2 = ANINT(-X)
      A3 = AINT(-X)
      A4 = ANINT(X + 1.0)
      D1 = DINT(DBLE(-X) * 3D0)
      D2 = DNINT(DBLE(X) - 3D0)
      END

      SUBROUTINE SIGNS(X, Y, A1, A2, A3, A4, A5, A6, D1, D2, D3)
      REAL X, Y, A1, A2, A3, A4, A5, A6
      DOUBLE PRECISION D1, D2, D3
      A1 = SIGN(X, -Y)
      A2 = SIGN(-X, 0.0)
      A3 = AMOD(-X, Y)
      A4 = MOD(X, -Y)
      A5 = DIM(X, Y) + 10*DIM(Y, X)
      A6 = ABS(-X)
      D1 = DSIGN(DBLE(X), -1D0)
      D2 = DMOD(-7.5D0, 2D0)
      D3 = DDIM(5D0, 3D0) + DABS(-2.25D0)
      END

      SUBROUTINE MATHS(X, A1, A2, A3, A4, A5, A6, A7, A8, A9, B1, B2,
     1                 B3, B4, B5)
      REAL X, A1, A2, A3, A4, A5, A6, A7, A8, A9, B1, B2, B3, B4, B5
      A1 = SQRT(X)
      A2 = EXP(X)
      A3 = ALOG(X)
      A4 = ALOG10(X * 100.0)
      A5 = SIN(X)
      A6 = COS(X)
      A7 = TAN(X)
      A8 = ASIN(X / 2.0)
      A9 = ACOS(X / 2.0)
      B1 = ATAN(X)
      B2 = SINH(X)
      B3 = COSH(X)
      B4 = TANH(X)
      B5 = ATAN2(X, -1.0)
      END

      SUBROUTINE DMATHS(D, R1, R2, R3, R4, R5, R6, R7, R8, R9, S1, S2,
     1                  S3, S4, S5, S6)
      DOUBLE PRECISION D, R1, R2, R3, R4, R5, R6, R7, R8, R9
      DOUBLE PRECISION S1, S2, S3, S4, S5, S6
      R1 = DSQRT(D)
      R2 = DEXP(D)
      R3 = DLOG(D)
      R4 = DLOG10(D)
      R5 = DSIN(D)
      R6 = DCOS(D)
      R7 = DTAN(D)
      R8 = DASIN(D / 4D0)
      R9 = DACOS(D / 4D0)
      S1 = DATAN(D)
      S2 = DSINH(D)
      S3 = DCOSH(D)
      S4 = DTANH(D)
      S5 = DATAN2(-D, D) + SQRT(D) + LOG(D)
      S6 = DMAX1(D, -D, 2D0 * D) + DMIN1(D, 0.5D0) + DPROD(1.5, 3.0)
      END

      SUBROUTINE CONVS(I, X, D, A1, A2, A3, A4, D1, D2, D3, R1, R2)
      INTEGER I, R1, R2
      REAL X, A1, A2, A3, A4
      DOUBLE PRECISION D, D1, D2, D3
      A1 = REAL(I) / 3.0
      A2 = FLOAT(I) + SNGL(D)
      A3 = AMAX1(X, -X, 0.25) + AMIN1(X, 1.0)
      A4 = REAL(D)
      D1 = DBLE(X) / 3D0
      D2 = DBLE(I) + DFLOAT(I)
      D3 = DBLE(D)
      R1 = INT(D) + INT(-X)
      R2 = INT(1.0E9) - INT(-1.0E9)
      END

      SUBROUTINE CPLXS(X, Y, A1, A2, A3, A4, A5, A6, A7)
      REAL X, Y, A1, A2, A3, A4, A5, A6, A7
      COMPLEX Z, W
      Z = CMPLX(X, Y)
      W = CONJG(Z)
      A1 = REAL(Z)
      A2 = AIMAG(W)
      A3 = CABS(Z)
      A4 = ABS(CMPLX(X))
      W = CSQRT(Z) + CEXP(CMPLX(0.0, Y))
      A5 = REAL(W)
      A6 = AIMAG(CLOG(Z) + CSIN(Z) + CCOS(Z))
      A7 = INT(Z) + REAL(CMPLX(3))
      END
