C     A main program that does nothing: translated, built and run, it
C     ends with status 0 and writes nothing.
      PROGRAM EMPTY
      END
