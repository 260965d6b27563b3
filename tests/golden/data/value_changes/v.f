C     Repeat counts running past the last object of an implied DO and of
C     a whole array are errors; values that change when converted to
C     their target (out of an INTEGER*1, INTEGER*2 or REAL*4 range, a
C     fraction for an integer) warn, once per value.
      SUBROUTINE S
      REAL A(3), X, Y
      INTEGER*2 IA(2), J
      INTEGER*1 B
      INTEGER K(2)
      DATA (A(I),I=1,3) /4*1.0/
      DATA K /3*0/
      DATA IA /2*70000/
      DATA X /1D300/, Y /-1E30/
      DATA B /200/, J /-32768/
      END
