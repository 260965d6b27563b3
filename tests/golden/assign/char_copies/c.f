C     Copies into NUL-terminated CHARACTER variables: a short constant padded in the C
C     literal, the run-time copies that pad or cut, one-character stores, substrings.
      SUBROUTINE S(I, J)
      INTEGER I, J
      CHARACTER*4 C, G
      CHARACTER*80 D
      CHARACTER*1 E, F
      C = 'AB'
      C = 'ABCDEFG'
      C = G
      D = 'AB'
      C = D
      D = C
      E = F
      E = 'Q'
      E = I
      C(2:) = 'XY'
      C(I:J) = D
      C(:J+1) = E
      END
