C     -FX=9: initial values after '=' in type statements.
      SUBROUTINE TYPED
      INTEGER :: I = 5, J, K = -2
      REAL :: X = 1.5E0
      CHARACTER(LEN=4) :: C = 'AB'
      LOGICAL :: L = .TRUE.
      INTEGER :: M = B'101'
      J = I + K + M
      END SUBROUTINE
