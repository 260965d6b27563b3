C     First values of the COMMON blocks of prog.f.
      BLOCK DATA TABINI
      COMMON /TAB/ IT(2,3), ZT(2,2), DT
      COMMON /CTX/ CT(2,2)
      INTEGER IT
      COMPLEX ZT
      DOUBLE PRECISION DT
      CHARACTER*4 CT
      DATA IT /1, 2, 3, 4, 5, 6/
      DATA ZT /(1.0,-1.0), (2.0,-2.0), 2*(0.5,0.25)/
      DATA DT /-2.5D0/
      DATA CT /'AB', 'CDEF', 2*'G'/
      END
