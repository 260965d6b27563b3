      BLOCK DATA
      END
      BLOCK DATA INIT
      END
