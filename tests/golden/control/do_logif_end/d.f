C     A logical IF ends the loops on its label after its body.
      SUBROUTINE D(N)
      DO 10 I = 1, N
        DO 10 J = 1, N
   10 IF (I .EQ. J) CALL S(I)
      END
