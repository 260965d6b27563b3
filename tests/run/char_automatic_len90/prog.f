C     Automatic CHARACTER lengths in the Fortran 90 forms LEN=expr and
C     (expr), beside an assumed length (LEN=*), with -FX=9.
      PROGRAM P
      CALL D(3, 'ABCDEF')
      CALL D(1, 'XY')
      END

      SUBROUTINE D(N, S)
      CHARACTER(LEN=*) S
      CHARACTER(LEN=N+1) T
      CHARACTER(N) U, V(2)
      T = S
      U = S(2:)
      V(1) = TRIM(U) // T
      V(2) = REPEAT(S(1:1), N)
      WRITE (*, '(2I3,6A)') LEN(T), LEN(U), '<', T, U, '>', V
      END
