C     -CT=e: the storage is counted in bytes; sets holding an 8-byte
C     member are aligned for it.
      SUBROUTINE BYTES
      REAL A(10), B
      EQUIVALENCE (A(3), B)
      CHARACTER*3 C
      INTEGER*2 H
      EQUIVALENCE (C(2:2), H)
      A(1) = B + H
      C = 'AB'
      END
      SUBROUTINE WIDE
      DOUBLE PRECISION D
      COMPLEX Z
      INTEGER K(3), L(2)
      EQUIVALENCE (K(2), D), (Z, L)
      SAVE Z
      D = K(1) + L(2)
      Z = (1.0, 2.0)
      END
