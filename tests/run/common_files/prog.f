C     COMMON blocks shared by routines of two files (with sub.f): the same
C     layout, members in another order, another size, blank common.
      SUBROUTINE SETUP
      COMMON /SAME/ A, B
      COMMON /ORDER/ C, D
      COMMON /SIZE/ E(2)
      COMMON X, Y
      A = 1.
      B = 2.
      C = 3.
      D = 4.
      E(1) = 5.
      E(2) = 6.
      X = 7.
      Y = 8.
      END
      REAL FUNCTION BLANK()
      COMMON X, Y
      BLANK = X*10 + Y
      END
