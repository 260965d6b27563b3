C     Numeric inquiry functions of REAL, DOUBLE PRECISION and INTEGER values (the argument is
C     never evaluated), LEN_TRIM and LNBLNK of every kind of CHARACTER operand, BIT_SIZE and
C     DREAL.
      PROGRAM P
      REAL X, A(3)
      DOUBLE PRECISION D
      DOUBLE COMPLEX Z
      CHARACTER*8 S, T(2)
      INTEGER I, N
      X = 1.0
      D = 1.0D0
      I = 1
      N = 0
      Z = (1.5D0, -2.0D0)
      WRITE (*, '(2Z9.8)') EPSILON(X), TINY(X)
      WRITE (*, '(Z9.8)') HUGE(X)
      WRITE (*, '(3Z17.16)') EPSILON(D), TINY(D), HUGE(D)
      WRITE (*, '(2E15.8)') EPSILON(A(1)), 1.0 + EPSILON(1.0)
      WRITE (*, '(L2)') 1.0D0 + EPSILON(D) / 2 .EQ. 1.0D0
      WRITE (*, '(I12)') HUGE(I), HUGE(N + 1), -HUGE(I) - 1
      WRITE (*, '(6I5)') DIGITS(X), DIGITS(D), DIGITS(I), RADIX(X),
     &  RADIX(D), RADIX(I)
      WRITE (*, '(5I5)') RANGE(X), RANGE(D), RANGE(I), PRECISION(X),
     &  PRECISION(D)
      WRITE (*, '(4I6)') MAXEXPONENT(X), MINEXPONENT(X), MAXEXPONENT(D),
     &  MINEXPONENT(D)
      WRITE (*, '(2I4)') BIT_SIZE(I), BIT_SIZE(7)
      S = 'AB'
      T(1) = ' X Y'
      T(2) = ' '
      WRITE (*, '(7I3)') LEN_TRIM(S), LNBLNK(S), LEN_TRIM(T(1)),
     &  LEN_TRIM(T(2)), LEN_TRIM(S(2:)), LEN_TRIM('Q  ' // S),
     &  LEN_TRIM('')
      CALL TRIMS('A B  ')
      WRITE (*, '(2F6.2)') DREAL(Z), DREAL(Z * Z)
      END

      SUBROUTINE TRIMS(C)
      CHARACTER*(*) C
      WRITE (*, '(2I3)') LEN_TRIM(C), LEN(C)
      END
