C     REAL function values take part in REAL arithmetic: each product and
C     sum is rounded to REAL, also when the function is a dummy procedure.
      PROGRAM RFVAL
      EXTERNAL THIRD, SEVTH
      REAL THIRD, SEVTH, S, T, APPLY
      INTEGER I
      S = 0.0
      T = 0.0
      DO 10 I = 1, 20
         S = S + 0.7*THIRD(REAL(I))
         T = T + APPLY(SEVTH, REAL(I))*1.1 - 0.3
   10 CONTINUE
      WRITE (*, '(2Z10.8)') S, T
      WRITE (*, '(2E16.8)') S*THIRD(3.0), SEVTH(1.0) + THIRD(1.0)
      END
      REAL FUNCTION THIRD(X)
      REAL X
      THIRD = X/3.0
      END
      REAL FUNCTION SEVTH(X)
      REAL X
      SEVTH = X/7.0
      END
      REAL FUNCTION APPLY(F, X)
      REAL F, X
      APPLY = 1.3*F(X) + F(X+1.0)*0.9
      END
