C     Declarations only: the banner, the prologue and main().
      PROGRAM DEMO
      INTEGER N
      REAL X, Y
      END
