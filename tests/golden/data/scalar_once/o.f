C     With -STR=f every CHARACTER name is stored without NUL: a fixed
C     string longer than one character, and a substring, are given their
C     values once, on the first call.
      SUBROUTINE ONCE
      CHARACTER*5 C, E
      CHARACTER*1 D
      INTEGER I
      DATA C /'HELLO'/, D /'X'/, E(2:3) /'YZ'/, I /4/
      END
