C     -CD=a: the argument dump at routine entry is a list-directed WRITE to the debug stream.
      SUBROUTINE D(A, N, S)
      REAL A
      INTEGER N
      CHARACTER*(*) S
      WRITE(6,*) A, N, S
      END
