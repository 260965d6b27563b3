C     Faulty EQUIVALENCE statements: each is reported and skipped. A set
C     may not reach before the start of a COMMON block (reported when the
C     specification part ends).
      SUBROUTINE ERRS(ARG)
      REAL A(10), B(10), C, D, E
      CHARACTER*10 S
      INTEGER N
      COMMON /BLK/ X, Y
      EQUIVALENCE ()
      EQUIVALENCE (A)
      EQUIVALENCE (A, )
      EQUIVALENCE (A(1), B(1)), (A(2), B(1))
      EQUIVALENCE (X, Y)
      EQUIVALENCE (ARG, C)
      EQUIVALENCE (ERRS, C)
      EQUIVALENCE (C(2), D)
      EQUIVALENCE (A(N), D)
      EQUIVALENCE (S(N:N), D)
      EQUIVALENCE (1, D)
      EQUIVALENCE (C, D) X
      EQUIVALENCE (D, E), (E, X), (D, Y)
      EQUIVALENCE (F, G)
      COMMON /BLK/ G
      DIMENSION Q(4)
      COMMON /TOP/ Q1, Q2(2)
      EQUIVALENCE (Q2(1), Q(3))
      C = D
      END
