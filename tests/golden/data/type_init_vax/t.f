C     -FX=t: initial values between slashes in type statements.
      SUBROUTINE TYPED
      INTEGER I /5/, J, K /-2/
      REAL X /1.0/, V(3) /2*1.5, 2.5/
      CHARACTER*4 C /'AB'/, D*2 /'XY'/
      COMPLEX Z /(1.0, -2.0)/
      LOGICAL L /.FALSE./
      J = I + K
      END
