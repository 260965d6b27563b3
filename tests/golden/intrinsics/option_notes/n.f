C     Names that are intrinsics only under options left out are called as externals with a
C     note naming the option; a BOZ constant in DATA is refused with the note for -FX=m.
      SUBROUTINE N(I, J, X, Z)
      INTEGER I, J, K(1)
      REAL X
      DATA K / Z'3F800000' /
      I = IAND(I, 5) + ISHFT(J, 2)
      X = DREAL(Z)
      CALL MVBITS(I, 0, 1, J, 0)
      END
