      SUBROUTINE F90NL(U)
C     The Fortran 90 writer, and a transfer as a logical IF's body.
      INTEGER U, K
      REAL, DIMENSION(0:2, 3) :: A
      NAMELIST /OUT/ K, A
      IF (U .GT. 0) WRITE (U, NML=OUT, ERR=10)
      READ (U, OUT)
   10 CONTINUE
      END
