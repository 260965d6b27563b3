C     Generic and specific names resolved by argument type; MAX and MIN of any length;
C     constants folded; LEN, CHAR and ICHAR.
      SUBROUTINE CALLS(X, Y, D, I, J, K, Z, C, S)
      DOUBLE PRECISION D
      COMPLEX Z
      CHARACTER*8 C
      CHARACTER*(*) S
      X = SIN(Y) + ALOG(X) + ABS(Y)
      D = SIN(D) + DSIN(D) + ABS(D)
      I = ABS(I) + MOD(I, J) + INT(X) + NINT(Y) + IDNINT(D)
      X = MAX(X, Y, 1.5) + AMAX1(X, Y) + MIN(I, J, K)
      I = MAX(1, 2) + MAX0(I, J, K, 7)
      Z = CMPLX(X) + CMPLX(X, Y)
      X = REAL(I) + AIMAG(Z) + CABS(Z)
      D = DBLE(X) + DBLE(D) + DPROD(X, Y)
      I = ICHAR('A') + ICHAR(C) + LEN(C) + LEN(S) + INDEX(C, 'AB')
      C = CHAR(65)
      C = CHAR(I)
      END
