C     DATA for arrays: a whole array given all its values is declared
C     static with them; elements, implied-DO lists and long repetitive
C     lists are given their values once (a loop over one repeated value,
C     a table of the values, or a run-length table read by RC_INI).
C     The implied-DO variable I is a dummy: the loops leave it alone.
C     COMPLEX values are braced pairs, but not in a C array of rows.
      SUBROUTINE ARR(I)
      REAL A(3), B(10), C(100), D(10), E(2,3)
      INTEGER K(5)
      CHARACTER*1 CH(3)
      CHARACTER*4 CS(3)
      COMPLEX Q(2), R(2,2)
      DATA A /3*0.0/, K /1, 2, 3*4/, CH /'A', 'B', 'C'/
      DATA B(2) /1.0/
      DATA (D(I), I=1,10) /10*0.0/
      DATA C /60*1.0, 40*2.0/
      DATA (B(I), I=1,10) /1.,2.,3.,4.,5.,6.,7.,8.,9.,10./
      DATA ((E(I,J), I=1,2), J=1,3) /1.,2.,3.,4.,5.,6./
      DATA CS /'AB', 'CDEFG', 'H'/
      DATA Q /(1.,2.), (3.,4.)/, R /2*(0.,1.), (5.,6.), (7.,8.)/
      END
