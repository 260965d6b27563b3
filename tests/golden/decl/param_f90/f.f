      SUBROUTINE ONE
      INTEGER, PARAMETER :: N = 3, M = N*2
      CHARACTER(LEN=*), PARAMETER :: C = 'xyz'
      REAL, PARAMETER :: PI = 3.14159
      REAL R
      INTEGER, PARAMETER :: R = 1
      END
