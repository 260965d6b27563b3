C     -COM=m: blocks marked DIFF in kvcomsiz.dat live in projexts.h storage
C     and each routine overlays its own layout on it.
      PROGRAM P
      COMMON /BLK/ A, D
      DOUBLE PRECISION D
      COMMON /SAME/ X
      COMMON /LOWER/ I
      A = X + I
      END
