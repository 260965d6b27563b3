C     COMMON blocks in a program of two files (with sub.f): named blocks in
C     the same and in another layout, blank COMMON of different lengths,
C     CHARACTER members, and COMMON arrays passed whole and by element.
      PROGRAM COMMONS
      COMMON /PAIR/ A, B
      COMMON /VEC/ V(6), N
      COMMON /TEXT/ NAME, TAG
      CHARACTER*5 NAME
      CHARACTER*2 TAG
      COMMON X, Y, Z
      A = 1.5
      B = 2.5
      N = 6
      DO 10 I = 1, N
        V(I) = I
   10 CONTINUE
      NAME = 'ALPHA'
      TAG = 'XY'
      X = 10.
      Y = 20.
      Z = 30.
      CALL SWAP
      PRINT 100, A, B
      CALL HALVE(V(4))
      PRINT 100, V
      CALL SCALE(V, 6)
      PRINT 100, V
      CALL SHOUT
      PRINT 200, NAME, TAG
      CALL BLANKS
      PRINT 100, X, Y, Z
      CALL AGAIN
      PRINT 100, X, Y, Z
  100 FORMAT (6F7.2)
  200 FORMAT (1X, A, '/', A)
      END
      SUBROUTINE AGAIN
C     the blank block again in this file, in another layout
      COMMON W(2)
      W(2) = W(1) + 1
      END
