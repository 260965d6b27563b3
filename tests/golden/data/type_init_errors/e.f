C     Faulty initial values in Fortran 90 type statements.
      SUBROUTINE TYPED
      INTEGER :: KA(3) = 1
      INTEGER :: KB(3) = (/ 1, 2 /)
      INTEGER :: KC(2) = (/ 1, 2, 3 /)
      INTEGER :: KD(2) = (/ 1, 'A' /)
      REAL :: X = 'A'
      REAL :: Y = 1.0 + 2.0
      INTEGER :: I = J
      INTEGER :: N = 1, N = 2
      END SUBROUTINE
