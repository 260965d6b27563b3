      PROGRAM M
      INCLUDE 'defs.inc'
      K = N
      END
