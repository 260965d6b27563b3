      SUBROUTINE SUB
      INCLUDE 'defs.inc'
      X(K) = 1.0
      END

      SUBROUTINE SUB2
      INCLUDE 'defs.inc'
      K = K + N
      END
