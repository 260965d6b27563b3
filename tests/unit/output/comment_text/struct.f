      PROGRAM R
      STRUCTURE /PT/ ! cmtda */
C     INSIDE cmtdb */ int cmtdc; /*
        INTEGER X ! cmtdd /*
        REAL Y
      END STRUCTURE
      RECORD /PT/ P
      P.X = 1
      END
