C     The first values of the COMMON blocks of prog.f.
      BLOCK DATA INIT
      COMMON /NUMS/ N, X(4), D
      COMMON /TEXT/ T
      INTEGER N
      REAL X
      DOUBLE PRECISION D
      CHARACTER*6 T
      DATA N /3/, X /2*0.5, 2*1.25/, D /-2.5D0/
      DATA T /'HELLO'/
      END
