C     A program of two files (with sub.f) sharing the include file
C     defs.inc: PARAMETER constants used in both files and a COMMON block
C     dimensioned by one of them. Translated in one run, the include file
C     becomes one C header that every C file includes.
      PROGRAM SHARE
      INCLUDE 'defs.inc'
      INTEGER I
      DO 10 I = 1, NMAX
        V(I) = I
   10 CONTINUE
      COUNT = 0
      CALL SCALEV
      CALL FIRSTH(S)
      PRINT 100, TITLE, COUNT
      PRINT 200, V
      PRINT 200, S, SCALE * NHALF
  100 FORMAT (1X, A, I4)
  200 FORMAT (1X, 8F7.2)
      END
