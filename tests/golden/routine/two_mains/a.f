      PROGRAM A
      END
      PROGRAM B
      END
