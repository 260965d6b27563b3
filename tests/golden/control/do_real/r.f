C     REAL and DOUBLE PRECISION loop variables count their trips, and a
C     negative REAL step counts down.
      SUBROUTINE R(XN, D)
      DOUBLE PRECISION D, Y
      DO 10 X = 1., 0., -0.5
   10 CONTINUE
      DO 20 X = 0., 1., 0.1
   20 CONTINUE
      DO 30 Y = 1.D0, D
   30 CONTINUE
      DO 40 X = 1., XN, XN/4
   40 CONTINUE
      END
