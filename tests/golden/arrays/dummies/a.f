C     Dummy arrays: adjustable bounds need an index macro unless only the
C     last dimension varies; CHARACTER dummy arrays always do.
      SUBROUTINE ADJ(A, B, C, D, E, CH, N, M)
      PARAMETER (NP = 5)
      INTEGER N, M
      REAL A(N,M), B(N,*), C(5,*), D(N), E(NP,*)
      CHARACTER*(*) CH(N)
      END
      SUBROUTINE LOWER(X, Y, N, M, CH)
      REAL X(0:N, -1:M), Y(2:N)
      CHARACTER*3 CH(N,*)
      END
