C     COMMON blocks as C structures: labels, blank common and '//', arrays
C     and CHARACTER members; a later routine with another size or order
C     reaches its block through a pointer to its own layout.
      PROGRAM P
      COMMON /BLK/ A, B(10), D
      DOUBLE PRECISION D
      COMMON X, Y /LIST/ L(2,3) // Z
      CHARACTER*8 NAME
      DIMENSION NAME(3)
      COMMON /NAMES/ NAME, K
      A = B(2) + X + Z + L(1,2)
      NAME(2) = 'HELLO'
      K = 1
      END
      SUBROUTINE SAME
      COMMON /BLK/ A, B(10), D
      DOUBLE PRECISION D
      B(1) = A
      END
      SUBROUTINE BIGGER
      COMMON /BLK/ A(20)
      A(3) = 1.
      END
      SUBROUTINE ORDER
      COMMON X, Z, Y
      X = Y
      END
      SUBROUTINE NOUSE
      COMMON /IDLE/ Q
      END
