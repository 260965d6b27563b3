C     Under -FAITHFUL (-OP=r) numeric and LOGICAL dummies reached through a
C     pointer are restrict: scalars, arrays of one and two dimensions,
C     assumed size; CHARACTER dummies, dummy procedures, the hidden
C     lengths and a CHARACTER function's value are not.
      SUBROUTINE AXPY(N, DA, DX, DY, C, LD, M, FLAG, Z, F)
      INTEGER N, LD, M
      DOUBLE PRECISION DA, DX(*), DY(LD, M)
      CHARACTER*(*) C
      LOGICAL FLAG
      COMPLEX Z(2)
      EXTERNAL F
      INTEGER I
      DO 10 I = 1, N
        DY(I, 1) = DY(I, 1) + DA * DX(I)
   10 CONTINUE
      IF (FLAG) C = 'SET'
      Z(1) = Z(2)
      CALL F(N)
      END

      CHARACTER*8 FUNCTION NAMED(K, S, V)
      INTEGER K
      CHARACTER*4 S(3)
      REAL V(K)
      NAMED = S(K)
      V(K) = 0.0
      END
