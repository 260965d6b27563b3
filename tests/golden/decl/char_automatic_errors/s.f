C     A run-time CHARACTER length is refused for COMMON and DATA names and
C     in the main program.
      SUBROUTINE E(N)
      CHARACTER*(N) Y, Z
      COMMON /B/ Y
      DATA Z /'AB'/
      Y = Z
      END
      PROGRAM P
      INTEGER N
      CHARACTER*(N) X
      X = 'A'
      END
