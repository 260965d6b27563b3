      PROGRAM CRECS
C     Records in clean C: members of two dimensions and CHARACTER arrays
C     with and without initial values, an array of records, a union, a
C     record dummy whose members the routine only stores into.
      STRUCTURE /GRID/
         REAL CELL(2,3) /1.0, 2.0, 3.0, 4.0, 5.0, 6.0/
         INTEGER*2 TAG /7/
         CHARACTER*4 NAMES(2,2)
         INTEGER MARK(3,2)
         COMPLEX Z(2,2)
         UNION
            MAP
               INTEGER*4 IV
            END MAP
            MAP
               INTEGER*2 H1, H2
            END MAP
         END UNION
      END STRUCTURE
      RECORD /GRID/ G, GS(2)
      G.NAMES(2,1) = 'AB'
      G.MARK(3,2) = 9
      G.IV = 0
      CALL SETG(GS(2))
      WRITE (6, 100) G.CELL, G.TAG, G.MARK(3,2), G.NAMES(2,1)
  100 FORMAT (6F5.1, 2I3, 1X, A)
      WRITE (6, 200) GS(2).CELL(2,3), GS(2).TAG, GS(1).CELL(1,1)
  200 FORMAT (F5.1, I3, F5.1)
      END

      SUBROUTINE SETG(R)
      STRUCTURE /GRID/
         REAL CELL(2,3) /1.0, 2.0, 3.0, 4.0, 5.0, 6.0/
         INTEGER*2 TAG /7/
         CHARACTER*4 NAMES(2,2)
         INTEGER MARK(3,2)
         COMPLEX Z(2,2)
         UNION
            MAP
               INTEGER*4 IV
            END MAP
            MAP
               INTEGER*2 H1, H2
            END MAP
         END UNION
      END STRUCTURE
      RECORD /GRID/ R
      R.CELL(2,3) = -1.0
      R.TAG = 3
      END
