C     A main program that does nothing: translated, built and run, it ends with status 0 and
C     writes nothing.
      PROGRAM EMPTY
      END
