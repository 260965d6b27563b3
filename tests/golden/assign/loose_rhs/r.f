C     With loose typing (-FX=L) every right side is a full expression.
      SUBROUTINE S(I, J, K)
      INTEGER I, J, K
      I = J .LT. K
      I = J .AND. K
      END
