C     With -CT=u a list of 100 values made of two repeats is still
C     written out in the array's static declaration.
      SUBROUTINE ARR
      REAL C(100)
      DATA C /60*1.0, 40*2.0/
      END
