C     Element references: subscripts reduced by the lower bound, constants
C     folded; index macros for adjustable dummies, CHARACTER elements.
      SUBROUTINE REFS(A, B, N, M, CH)
      INTEGER N, M, I, J
      REAL A(N,M), B(N,*), X(5,10), Y(-1:8), Z(0:9)
      CHARACTER*(*) CH(N)
      CHARACTER*4 NM(3)
      X(I,J) = A(I,J) + B(I,1)
      X(I+1,J-1) = X(1+I,J*2) + X(2,3)
      Y(I) = Y(3) + Z(I) + Z(4)
      A(N,M) = X(I,J+2) + Y(-1)
      CH(I) = NM(J)(2:3)
      NM(3) = CH(2)
      END
