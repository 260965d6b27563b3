C     Without -FX=m INCLUDE is no statement.
      SUBROUTINE S
      INCLUDE 'defs.inc'
      END
