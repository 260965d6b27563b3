C     DATA through EQUIVALENCE: a BLOCK DATA initialises a COMMON block
C     through a local array over it; a routine's DATA of an array and a
C     CHARACTER member keeps the whole set static.
      PROGRAM DD
      COMMON /C/ A(4)
      CALL SUB
      CALL SUB
      PRINT 100, A
  100 FORMAT (4F6.1)
      END
      BLOCK DATA BD
      COMMON /C/ A(4)
      REAL X(2)
      EQUIVALENCE (A(3), X)
      DATA X /3.0, 4.0/
      DATA A(1), A(2) /1.0, 2.0/
      END
      SUBROUTINE SUB
      INTEGER K(3), L(2)
      CHARACTER*4 S, T*2
      EQUIVALENCE (K(2), L), (S(3:4), T)
      DATA L /5, 6/, S /'abcd'/
      K(1) = K(1) + 1
      PRINT 200, K, S, T
  200 FORMAT (3I4, 1X, A, 1X, A)
      T = 'XY'
      END
