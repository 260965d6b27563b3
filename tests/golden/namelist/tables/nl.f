      SUBROUTINE NLT(U)
C     The table of every type, the shapes and bounds, COMMON members,
C     fixed-length CHARACTER, and the transfers with their checks.
      INTEGER U
      INTEGER K
      INTEGER*2 S
      INTEGER*1 Y
      INTEGER*8 J8
      LOGICAL*1 L1
      LOGICAL L
      REAL R(10)
      DOUBLE PRECISION D(3,4)
      REAL E(2,3,4), B(-2:2)
      COMPLEX Z
      COMPLEX*16 DZ
      CHARACTER*8 C, CA(2)
      CHARACTER*5 CC
      COMMON /BLK/ CC, W
      NAMELIST /G/ K, R /H/ S, Y, J8, L1, L, D, E, B
      NAMELIST /P/ Z, DZ, C, CA, CC, W
      WRITE (U, NML=G)
      READ (U, NML=H, END=10, ERR=20, IOSTAT=K)
      IF (K .EQ. 0) WRITE (U, P)
   10 PRINT H
   20 READ P
      END
