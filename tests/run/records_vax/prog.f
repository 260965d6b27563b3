      PROGRAM RECS
C     Records with nested structures and unions, member by member.
      STRUCTURE /POINT/
         REAL X, Y
         INTEGER*2 TAG /7/
      END STRUCTURE
      STRUCTURE /SHAPE/
         CHARACTER*8 NAME
         RECORD /POINT/ P(3)
         STRUCTURE /INFO/ META
            INTEGER N
            LOGICAL OK
         END STRUCTURE
         UNION
            MAP
               INTEGER*4 IV
            END MAP
            MAP
               REAL*4 RV
               INTEGER*2 H1, H2
            END MAP
         END UNION
      END STRUCTURE
      RECORD /POINT/ A, PTS(4)
      RECORD /SHAPE/ S
      INTEGER I
      A.X = 1.5
      A.Y = A.X * 2.0
      WRITE (6, 100) A.X, A.Y, A.TAG
  100 FORMAT (1X, 2F8.3, I5)
      DO 10 I = 1, 4
         PTS(I).X = I
         PTS(I).Y = -I
   10 CONTINUE
      WRITE (6, 110) (PTS(I).X, PTS(I).Y, PTS(I).TAG, I = 1, 4)
  110 FORMAT (1X, 2F6.1, I3)
      S.NAME = 'triangle'
      S.P(1) = A
      S.P(2).X = 3.0
      S.META.N = 3
      S.META.OK = .TRUE.
      S.IV = 1078530011
      WRITE (6, '(1X, A, F6.2, F6.2, I3, L2, F10.5)') S.NAME, S.P(1).Y,
     &   S.P(2).X, S.META.N, S.META.OK, S.RV
      CALL SHOW(S.P(2).X, S.NAME)
C     Whole records through an unformatted file.
      OPEN (12, FILE='recs.bin', FORM='UNFORMATTED', STATUS='REPLACE')
      WRITE (12) S, PTS
      REWIND 12
      S.NAME = ' '
      S.META.N = 0
      PTS(3).Y = 0.0
      READ (12) S, PTS
      CLOSE (12, STATUS='DELETE')
      WRITE (6, '(1X, A, I3, F6.1)') S.NAME, S.META.N, PTS(3).Y
      END
      SUBROUTINE SHOW(V, C)
      REAL V
      CHARACTER*(*) C
      WRITE (6, '(1X, F6.2, 1X, A)') V, C
      END
