C     Copies into CHARACTER data held without a NUL: dummy arguments of known and assumed
C     length, whole and in substrings.
      SUBROUTINE S(A, B, N)
      CHARACTER*4 A
      CHARACTER*(*) B
      INTEGER N
      A = 'AB'
      A = B
      B = A
      B = 'XYZ'
      A(2:3) = 'QQ'
      B(N:) = A
      END
