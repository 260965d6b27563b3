C     File comment before the unit.
      SUBROUTINE S(A)
C     Comment right after the header.
      REAL A
C     A run of
C       three comment
C     lines.

      INTEGER I
      CONTINUE
C     One line.
      END
