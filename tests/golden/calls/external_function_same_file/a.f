C     SQR and CUBE are only passed on here; they are FUNCTIONs defined further down the file
C     (one untyped, one typed), and SHOW is a subroutine passed the same way.
      PROGRAM P
      EXTERNAL SQR, CUBE, SHOW
      CALL APPLY(SQR, CUBE, SHOW)
      END
      SUBROUTINE APPLY(F, G, S)
      EXTERNAL F, G, S
      CALL S(F(2.0) + G(2.0))
      END
      FUNCTION SQR(X)
      SQR = X*X
      END
      REAL FUNCTION CUBE(X)
      CUBE = X**3
      END
      SUBROUTINE SHOW(Y)
      PRINT *, Y
      END
