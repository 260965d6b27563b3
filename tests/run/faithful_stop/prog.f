C     Under the profile: REAL constants and intrinsics in single precision,
C     a DO whose limit changes inside the loop keeps its trip count, a
C     negative integer power, the common extensions, and STOP with a code:
C     STOP 3 on standard error and exit status 3, nothing on standard output.
      PROGRAM FAITH
      IMPLICIT NONE
      REAL RCON, X
      REAL*8 D
      INTEGER*2 K2
      DOUBLE COMPLEX Z
      INTEGER I, K, N
      RCON = 99.99
      X = 1.1
      D = 0.1
      WRITE(*,'(3E16.8)') RCON - 99.99, TAN(0.3), SQRT(2.0)*3.0
      WRITE(*,'(E16.8,D25.17)') X**(-7), D
      K = 3
      N = 0
      DO I = 1, K
         K = 10
         N = N + 1
      END DO
      K2 = N
      Z = (1.0D0, 2.0D0)
      WRITE(*,'(2I4,2F6.2)') K2, I, Z
      STOP 3
      END
