      SUBROUTINE A(I, X, D)
      DOUBLE PRECISION D
   10 IF (I) 10, 10, 20
   20 IF (X) 10,20,30
   30 IF (D*2) 10, 20, 30
      IF (I+1) 30, 30, 30
      END
