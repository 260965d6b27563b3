C     defs.h exists and was not written by the translator: it is not
C     overwritten, the run ends with an error.
      SUBROUTINE S
      INCLUDE 'defs.inc'
      K = N
      END
