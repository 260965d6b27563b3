C     Arrays stored and read by FORTRAN routines called from main.c:
C     column-major order, adjustable, assumed-size and CHARACTER dummies,
C     lower bounds other than 1.
      SUBROUTINE FILL(A, N, M, I, J)
      INTEGER N, M, I, J
      REAL A(N,M)
      A(I,J) = 10*I + J
      END
      REAL FUNCTION TRACE3(B, N)
      INTEGER N
      REAL B(N,*)
      TRACE3 = B(1,1) + B(2,2) + B(3,3)
      END
      INTEGER FUNCTION LOWB(K)
      INTEGER K, W(-1:3), V(0:2,2:3)
      W(-1) = 1
      W(0) = 2
      W(3) = 5
      V(0,2) = 7
      V(2,3) = 9
      LOWB = W(K)*100 + V(2,3)*10 + V(0,2)
      END
      SUBROUTINE NAMES(CH, N)
      INTEGER N
      CHARACTER*(*) CH(N)
      CH(2) = 'XY'
      CH(N)(2:3) = 'QR'
      END
      SUBROUTINE GRID(G)
      INTEGER G(0:1, 3)
      G(0,1) = 1
      G(1,1) = 2
      G(0,3) = 5
      G(1,2) = 4
      END
