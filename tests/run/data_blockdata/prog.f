C     DATA in a main program and in a routine called three times (its
C     initialised locals keep their values from call to call), and a
C     BLOCK DATA in another file (blk.f) that gives COMMON blocks their
C     first values before the program starts.
      PROGRAM DATAS
      COMMON /NUMS/ N, X(4), D
      COMMON /TEXT/ T
      INTEGER N
      REAL X
      DOUBLE PRECISION D
      CHARACTER*6 T
      CHARACTER*3 C3
      LOGICAL L
      COMPLEX Z
      INTEGER M(2,3)
      DATA C3 /'XY'/, L /.TRUE./, Z /(1.5, -2.0)/
      DATA ((M(I,J), J=1,3), I=1,2) /1, 2, 3, 4, 5, 6/
      WRITE (6, 100) N, X, D
  100 FORMAT (I4, 4F6.2, F8.3)
      WRITE (6, 200) T, C3
  200 FORMAT ('[', A, '] [', A, ']')
      WRITE (6, 300) L, Z, M
  300 FORMAT (L2, 2F6.2, 6I2)
      DO 10 I = 1, 3
        CALL COUNT
   10 CONTINUE
      END
      SUBROUTINE COUNT
      INTEGER K, KS(3)
      CHARACTER*5 S
      DATA K /10/, KS /3*1/, S /'AB'/
      K = K + 1
      KS(2) = KS(2) * 2
      S(1:1) = CHAR(ICHAR(S(1:1)) + 1)
      WRITE (6, 100) K, KS, S
  100 FORMAT (I4, 3I3, 1X, '[', A, ']')
      END
