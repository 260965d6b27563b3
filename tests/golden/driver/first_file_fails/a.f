      PROGRAM A
      INTEGER 9X
      END
