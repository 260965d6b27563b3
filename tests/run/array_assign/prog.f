C     Whole-array assignment (-FX=9): one value into every element, and
C     copies of whole arrays, numeric and CHARACTER; called from main.c
C     (which prints the results until PRINT translates).
      SUBROUTINE ARRS(OUT, N, COUT, Z)
      INTEGER N, I
      REAL OUT(N), A(6), B(6)
      CHARACTER*4 COUT(3), CA(3), CB(3)
      COMPLEX Z(2), ZA(2)
      A = 1.5
      B = A
      DO 10 I = 1, 6
        B(I) = B(I) * I
   10 CONTINUE
      A = B
      DO 20 I = 1, N
        OUT(I) = A(I)
   20 CONTINUE
      CA = 'XY'
      CB = CA
      CB(2) = 'Q'
      CA = CB
      DO 30 I = 1, 3
        COUT(I) = CA(I)
   30 CONTINUE
      ZA = 2
      Z(1) = ZA(1)
      Z(2) = ZA(2) + (0., 1.)
      END
