C     Faulty POINTER statements: each is reported and skipped.
      SUBROUTINE ERRS(ARG)
      COMMON /BLK/ C
      DATA D /1.0/
      REAL E, F
      EQUIVALENCE (E, F)
      POINTER (ARG, G)
      POINTER (P1 G)
      POINTER (1, G)
      POINTER (P2, 2)
      POINTER (P3, C)
      POINTER (P4, D)
      POINTER (P5, E)
      POINTER (P6, ARG)
      POINTER (P7, P8), (P9, P7)
      POINTER (P10, G
      POINTER (P11, H)
      EQUIVALENCE (H, F)
      POINTER (P12, G2)
      COMMON /BLK/ P12
      COMMON /BLK/ G2
      C = 1
      END
