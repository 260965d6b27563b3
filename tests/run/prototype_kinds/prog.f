C     Routines called before their definitions (in this file and in
C     routs.f), functions and subroutines passed as arguments and called
C     through dummies, an intrinsic passed, CHARACTER functions, ENTRY
C     points and alternate returns: every call keeps its meaning however
C     the routines are declared.
      PROGRAM PKINDS
      EXTERNAL HALF, SHOUT, TWICE
      INTRINSIC SQRT
      REAL HALF, APPLY, TWICE, R
      CHARACTER*6 LABEL, TAG
      INTEGER N, K
      R = APPLY(HALF, 5.0)
      PRINT 100, 'apply half', R
      R = APPLY(SQRT, 16.0)
      PRINT 100, 'apply sqrt', R
      R = APPLY2(TWICE, HALF, 3.0)
      PRINT 100, 'apply2', R
      CALL DOIT(SHOUT, 'abc', 3)
      TAG = LABEL(7)
      PRINT 200, 'label', TAG, LABEL(12)
      CALL START(N)
      CALL STEP(N, 5)
      CALL STEP(N, 2)
      PRINT 300, 'entry', N
      DO 30 K = 1, 3
         CALL PICK(K, *10, *20)
         PRINT 300, 'pick none', K
         GO TO 30
   10    PRINT 300, 'pick one', K
         GO TO 30
   20    PRINT 300, 'pick two', K
   30 CONTINUE
      CALL NOARGS
  100 FORMAT (A, F10.4)
  200 FORMAT (A, 1X, A, 1X, A)
  300 FORMAT (A, I5)
      END
      REAL FUNCTION HALF(X)
      REAL X
      HALF = X/2.0
      END
      SUBROUTINE SHOUT(C, N)
      CHARACTER*(*) C
      INTEGER N
      PRINT '(A, A, I3)', 'shout ', C, N
      END
