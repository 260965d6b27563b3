      PROGRAM N
      INTERFACE
      END
