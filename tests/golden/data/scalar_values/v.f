C     Every value form of a DATA list given to local scalars: each becomes
C     the scalar's own static declaration with its value.
      SUBROUTINE VALUES
      PARAMETER (N = 3, P = 2.5)
      CHARACTER*3 Q
      PARAMETER (Q = 'XYZ')
      INTEGER I, J, K, L, M, IH, IC
      REAL X, Y
      DOUBLE PRECISION D
      LOGICAL B
      COMPLEX Z
      CHARACTER*5 C, CP
      CHARACTER*1 C1, C2
      CHARACTER*2 CT
      DATA I, J /2*-7/, K /N/, L /Z'1F'/, M /O'17'/
      DATA X /-P/, Y /+1.5E3/, D /-2.5D0/, B /.TRUE./, Z /-(1.0, -2.0)/
      DATA C /'AB'/, CP /Q/, C1 /Q/, C2 /66/, CT /'TOOLONG'/
      DATA IH /4HWXYZ/, IC /'AB'/
      END
