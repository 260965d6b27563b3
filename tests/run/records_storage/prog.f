      PROGRAM REC2
C     Record arrays with initial values across calls, records in
C     COMMON, record dummies, whole-array members in I/O, READ into
C     members.
      STRUCTURE /CITEM/
         INTEGER ID
         REAL W(3)
         CHARACTER*4 TAG(2)
      END STRUCTURE
      RECORD /CITEM/ IT
      COMMON /BLK/ IT
      INTEGER K
      IT.W(1) = 1.0
      IT.W(2) = 2.0
      IT.W(3) = 3.0
      IT.TAG(1) = 'ab'
      IT.TAG(2) = 'cd'
      CALL BUMP(1)
      CALL BUMP(2)
      CALL BUMP(3)
      IT.ID = 5
      CALL SHOWIT
      WRITE (6, '(1X, 3F5.1)') IT.W
      WRITE (6, '(1X, 2A5)') IT.TAG
      OPEN (10, FILE='rec.txt', STATUS='REPLACE')
      WRITE (10, '(I5, 3F6.2, 2A4)') 42, 0.5, 1.5, 2.5, 'wxyz', 'pq  '
      CLOSE (10)
      OPEN (10, FILE='rec.txt', STATUS='OLD')
      READ (10, '(I5, 3F6.2, 2A4)') IT.ID, IT.W, IT.TAG
      CLOSE (10, STATUS='DELETE')
      CALL SHOWIT
      CALL TWICE(IT)
      CALL SHOWIT
      K = IT.ID + 1
      WRITE (6, '(1X, I5)') K
      END
      SUBROUTINE BUMP(N)
      STRUCTURE /ITEM/
         INTEGER ID /0/
         REAL W(3) /1.0, 2.0, 3.0/
         CHARACTER*4 TAG(2) /'ab', 'cd'/
      END STRUCTURE
      RECORD /ITEM/ LIST(2)
      SAVE LIST
      INTEGER N
      LIST(1).ID = LIST(1).ID + N
      LIST(2).W(2) = LIST(2).W(2) * 2.0
      WRITE (6, '(1X, I4, 3F6.1)') LIST(1).ID, LIST(2).W
      END
      SUBROUTINE SHOWIT
      STRUCTURE /CITEM/
         INTEGER ID
         REAL W(3)
         CHARACTER*4 TAG(2)
      END STRUCTURE
      RECORD /CITEM/ IT
      COMMON /BLK/ IT
      WRITE (6, '(1X, I4, 3F6.2, 1X, A, A)') IT.ID, IT.W(1), IT.W(2),
     &   IT.W(3), IT.TAG(1), IT.TAG(2)
      END
      SUBROUTINE TWICE(R)
      STRUCTURE /CITEM/
         INTEGER ID
         REAL W(3)
         CHARACTER*4 TAG(2)
      END STRUCTURE
      RECORD /CITEM/ R
      INTEGER I
      R.ID = R.ID * 2
      DO 10 I = 1, 3
         R.W(I) = R.W(I) * 2.0
   10 CONTINUE
      R.TAG(2) = R.TAG(1)
      END
