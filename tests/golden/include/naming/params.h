/* Fortran include source that declares the INTEGER named constant NP as 4. */
C     params.h
      INTEGER NP
      PARAMETER (NP = 4)
