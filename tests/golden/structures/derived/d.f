      SUBROUTINE DT(N)
C     DIMENSION attributes on components and objects, a component of
C     derived type, a constructor call, substrings of components.
      INTEGER N
      TYPE VEC
         SEQUENCE
         REAL, DIMENSION(3) :: V, W(2)
         CHARACTER*5 LABEL
      END TYPE VEC
      TYPE NODE
         TYPE(VEC) :: POS
         INTEGER :: ID
      END TYPE
      TYPE(VEC), DIMENSION(4) :: VS, ONE(1)
      TYPE(NODE) :: ND
      VS(2)%V(3) = 1.0
      ND%POS = VEC(VS(1)%V, VS(2)%W, 'abc')
      ND%POS%LABEL = ND%POS%LABEL(2:3)
      N = ND%ID + ONE(1).W(2)
      END
