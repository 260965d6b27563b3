      PROGRAM HELLO
C     the program's comment
      INTEGER*2 K
      REAL X
      END
