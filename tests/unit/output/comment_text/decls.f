      SUBROUTINE T
      INTEGER J ! cmtba */ int cmtbb; /*
      REAL X(3) ! cmtbc \
      COMMON /BLK/ K ! cmtbd */
      PARAMETER (M = 2) ! cmtbe /*
      X(1) = J + K + M
      END
