      SUBROUTINE E(X)
      CALL 10
      IF (X .GT. 0) CALL X
      CALL Q(X) Y
      CALL _NULSUB_(X)
      CALL ALT(X, *10, *20)
   10 CONTINUE
      END
