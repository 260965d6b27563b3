C     With -NO=n no header is made: the statements of defs.inc are
C     translated where they stand, in each routine.
      SUBROUTINE S1
      INCLUDE 'defs.inc'
      K = N
      END

      SUBROUTINE S2
      INCLUDE 'defs.inc'
      X(K) = N
      END
