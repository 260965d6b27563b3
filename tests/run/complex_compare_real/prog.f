C     COMPLEX compared by .EQ./.NE. with REAL, DOUBLE PRECISION and
C     INTEGER values, in either order, with PARAMETERs, in IF and in
C     logical assignment; mixed COMPLEX/REAL arithmetic in the same places.
      PROGRAM CMPEQ
      COMPLEX C, CP
      DOUBLE COMPLEX Z, ZP
      REAL R
      DOUBLE PRECISION D, DP
      INTEGER I
      LOGICAL L(8)
      PARAMETER (CP = (2.0, 0.0), ZP = (0.0D0, 0.0D0), DP = 1.0D0)
      C = (2.0, 0.0)
      Z = (1.0D0, 0.0D0)
      R = 2.0
      D = 0.1D0
      I = 2
      IF (C .EQ. R) PRINT '(1X,A)', 'C EQ R'
      IF (R .EQ. C) PRINT '(1X,A)', 'R EQ C'
      IF (C .NE. 2.5) PRINT '(1X,A)', 'C NE 2.5'
      IF (I .EQ. C) PRINT '(1X,A)', 'I EQ C'
      IF (C .NE. I + 1) PRINT '(1X,A)', 'C NE I+1'
      IF (Z .EQ. DP) PRINT '(1X,A)', 'Z EQ DP'
      IF (DP .EQ. Z) PRINT '(1X,A)', 'DP EQ Z'
      IF (Z .NE. R) PRINT '(1X,A)', 'Z NE R'
      IF (CP .EQ. 2) PRINT '(1X,A)', 'CP EQ 2'
      IF (D .NE. ZP) PRINT '(1X,A)', 'D NE ZP'
      IF (C * R .EQ. 4.0) PRINT '(1X,A)', 'C*R EQ 4'
      IF (C + D .NE. C) PRINT '(1X,A)', 'C+D NE C'
      L(1) = C .EQ. R
      L(2) = R .NE. C
      L(3) = Z .EQ. 1
      L(4) = 0.5 .EQ. (0.5D0, 0.0D0)
      L(5) = (0.1, 0.0) .EQ. D
      L(6) = C / 2 .EQ. 1.0
      L(7) = (C - R) .EQ. ZP
      L(8) = R * Z .NE. C
      PRINT '(8L2)', L
      C = C * D + R
      Z = Z + R * C
      PRINT '(4F8.3)', C, Z
      END
