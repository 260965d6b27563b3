C     An abandoned dimension list, then the name defined as a statement function.
      PROGRAM P
      REAL X(2,4
      X(I) = 1.0
      END
