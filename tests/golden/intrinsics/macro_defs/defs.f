C     intrnsdef statements of the first file's macro file add a specific to a generic and new
C     intrinsics with their C texts.
      SUBROUTINE DEFS(K, X, Y, D)
      INTEGER*8 K
      DOUBLE PRECISION D
      K = ABS(K) + KABS(K)
      D = HYPOT(X, Y) + ERF(X)
      END
