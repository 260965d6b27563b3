C     A CALL with alternate returns as the body of a logical IF keeps its switch
C     inside the IF; with -CT=l every logical IF has braces.
      SUBROUTINE L(X, N)
      IF (N .GT. 1) CALL S(X, *10, *20)
      IF (N .GT. 2) CALL T(X)
   10 CONTINUE
   20 CONTINUE
      END
