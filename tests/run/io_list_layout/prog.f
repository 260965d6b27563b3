C     List-directed output in gfortran's layout (-IO=l): every type as variable, constant and
C     expression, whole arrays and elements, implied DO loops, records longer than a line.
      PROGRAM LAYOUT
      INTEGER*1 I1
      INTEGER*2 I2
      INTEGER I4, IA(3), IB(2,3), N
      INTEGER*8 I8
      LOGICAL*1 L1
      LOGICAL L4, LA(2)
      REAL X, XA(4)
      DOUBLE PRECISION D, DA(2)
      COMPLEX Z, ZA(2)
      DOUBLE COMPLEX DZ
      CHARACTER*6 S, SA(3)
      REAL HALF, ZERO
      DATA IA /10, -20, 30/, IB /1, 2, 3, 4, 5, 6/
      DATA XA /0.1, 1E-5, 1E9, -0.0/, DA /1D-300, 12345.678D0/
      DATA LA /.TRUE., .FALSE./, SA /'ONE', 'TWO', 'THREE'/
      I1 = -100
      I2 = 1000
      I4 = 275
      I8 = 2147483647
      I8 = I8 * 4096
      L1 = .FALSE.
      L4 = .TRUE.
      X = 1.0 / 3.0
      D = 1D0 / 3D0
      Z = (1.5, -2.0)
      ZA(1) = Z
      ZA(2) = (0.0, 1E20)
      DZ = (0.25D0, -1D-20)
      S = 'TEXT'
      N = 0
C     scalars of every type, then constants and expressions
      PRINT *, I1, I2, I4, I8
      PRINT *, L1, L4, X, D
      PRINT *, Z, DZ
      PRINT *, 'SUM', REAL(I4), 'S=', S, '|'
      PRINT *, 42, -7, 2.5, 1D10, .FALSE., (3.0, 4.0), 'LIT'
      PRINT *, I4 * 2 + 1, X * 3.0, D / 7D0, Z * Z, S(2:3) // '!',
     &  HALF(X)
      PRINT *, I4 .GT. 0, I1 + I2, I8 / 7
C     whole arrays and elements
      PRINT *, IA, IB
      PRINT *, XA, DA
      PRINT *, LA, SA, ZA
      PRINT *, IA(2), IB(2,3), SA(3)(1:2), XA(4)
C     implied DO loops, nested, with items around them, and empty
      PRINT *, 'IA:', (IA(I), I = 1, 3), 'END'
      PRINT *, ((IB(I,J), I = 1, 2), J = 3, 1, -1)
      PRINT *, (I, SA(I), XA(I), I = 1, 3)
      PRINT *, (IA(I), I = 1, N)
      PRINT *, 'A', (IA(I), I = 1, N), 'B'
      PRINT *, (SA(I), I = 1, 3), (LA(I), I = 1, 2)
C     values computed at run time: infinities, NaN, numbers below the smallest normal one
      ZERO = 0.0
      X = 1.0 / ZERO
      D = 1D-300
      D = D / 1D15
      PRINT *, X, -X, ZERO / ZERO, D, XA(2) * 1E-35
      PRINT *, CMPLX(X, -X), CMPLX(ZERO / ZERO, 1E-40), DCMPLX(D, -D)
      X = 1.0 / 3.0
      D = 1D0 / 3D0
C     records are not split at any length
      PRINT *, IA, IA, IA, IB, XA
      PRINT *, 'A LONG TEXT OF SEVENTY CHARACTERS ......................
     &..........', 'AND MORE', 12345
C     empty records, a blank record, a statement in a logical IF, WRITE to *
      PRINT *
      PRINT *, ''
      IF (L4) PRINT *, 'IF', I4
      WRITE (*, *) 'X =', X
      WRITE (*, *) 'D =', D
      CALL SHOW(I4, X, S, IA)
      END

      REAL FUNCTION HALF(V)
      REAL V
      HALF = V / 2.0
      END

C     dummy arguments: scalars, a CHARACTER*(*) and an array's elements
      SUBROUTINE SHOW(K, V, T, KA)
      INTEGER K, KA(3)
      REAL V
      CHARACTER*(*) T
      PRINT *, K, V, T, KA(1), (KA(I), I = 2, 3), LEN(T)
      END
