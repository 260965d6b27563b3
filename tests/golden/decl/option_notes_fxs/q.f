C     With -FX=s the length is read; each type still needs its own option.
      PROGRAM Q
      COMPLEX*16 Z
      REAL*16 R
      IMPLICIT REAL*16 (A-H)
      INTEGER*2 I
      I = 1
      END
