C     DATA gives locals their first values, and they keep what the
C     routine leaves in them from one call to the next. Called from
C     main.c (which prints the results until PRINT translates).
      SUBROUTINE NEXTV(N, X, D, C, H, T)
      INTEGER N, K, H, HV
      REAL X, Y
      DOUBLE PRECISION D, DV
      CHARACTER*5 C, S
      LOGICAL T, TV
      PARAMETER (NK = 10)
      DATA K /NK/, Y /1.5/, S /'AB'/, HV /4HWXYZ/
      DATA DV, TV /-2.25D0, .TRUE./
      K = K + 1
      Y = Y * 2
      DV = DV / 2
      N = K
      X = Y
      D = DV
      C = S
      S(1:1) = 'Z'
      H = HV
      T = TV
      TV = .NOT. TV
      END
