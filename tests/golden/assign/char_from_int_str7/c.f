C     With -STR=7 an integer stored into CHARACTER data is one character: only a variable or
C     element of length 1 takes it.
      SUBROUTINE S(I)
      INTEGER I
      CHARACTER*1 C
      CHARACTER*4 D
      C = I
      D = I
      D(2:2) = I
      END
