C     -FX=9: initial values after '=' in type statements; an array takes
C     an array constructor of all its values.
      SUBROUTINE TYPED
      INTEGER :: I = 5, J, K = -2
      REAL :: X = 1.5E0
      CHARACTER(LEN=4) :: C = 'AB'
      LOGICAL :: L = .TRUE.
      INTEGER :: M = B'101', KA(3) = (/ 1, 2, -3 /)
      REAL, DIMENSION(2) :: W = (/ 1.0, -2.0 /)
      J = I + K + M
      END SUBROUTINE
