C     Local arrays dimensioned by dummies or COMMON variables (automatic
C     arrays): REAL, INTEGER, DOUBLE PRECISION, COMPLEX and CHARACTER
C     elements, two dimensions and lower bounds, alternate returns.
      PROGRAM AUTO
      COMMON /SZ/ MC
      MC = 4
      CALL S(3, 2)
      CALL S(2, 5)
      CALL C(4, *20)
      PRINT '(A)', ' NOT HERE'
   20 CALL NAMES(3, 'XY')
      END
      SUBROUTINE S(N, M)
      INTEGER N, M
      COMMON /SZ/ MC
      REAL W(N, M)
      INTEGER K(0:N, -1:1)
      DOUBLE PRECISION D(MC)
      DO 10 J = 1, M
         DO 10 I = 1, N
            W(I, J) = I + 10 * J
   10 CONTINUE
      DO 15 J = -1, 1
         DO 15 I = 0, N
            K(I, J) = I * J
   15 CONTINUE
      DO 16 I = 1, MC
         D(I) = I * 0.5D0
   16 CONTINUE
      PRINT '(F6.1, 2I4, F6.2)', W(N, M) + W(1, 1), K(N, -1), K(N, 1),
     &      D(MC)
      END
      SUBROUTINE C(N, *)
      COMPLEX Z(N)
      DO 10 I = 1, N
         Z(I) = CMPLX(REAL(I), -REAL(I))
   10 CONTINUE
      PRINT '(2F6.1)', Z(N)
      IF (N .GT. 2) RETURN 1
      END
      SUBROUTINE NAMES(N, S)
      CHARACTER*(*) S
      CHARACTER*4 T(N)
      CHARACTER*2 U(2, N)
      DO 10 I = 1, N
         T(I) = S // CHAR(48 + I)
         U(2, I) = T(I)(3:3)
   10 CONTINUE
      PRINT '(1X,A,A,A,A)', T(1), T(N), U(2, N), U(2, 1)
      END
