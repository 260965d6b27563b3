      SUBROUTINE DECLS(D)
C     Unions named by a %% comment, one-member maps, %FILL, unnamed
C     nested structures, record arrays with initial values, and a
C     record dummy reached through its pointer.
      STRUCTURE /S/
         REAL X, Y
         INTEGER*2 TAG /7/
         CHARACTER*8 A(10)*4
         INTEGER*1 %FILL(3)
         LOGICAL*1 %FILL
      END STRUCTURE
      STRUCTURE /V/
         RECORD /S/ FIRST
         UNION          !%%ALT
            MAP
               INTEGER*4 I4
            END MAP
            MAP
               INTEGER*2 LO, HI /5/
            END MAP
         END UNION
         RECORD /S/ LAST
         STRUCTURE INNER(2)
            LOGICAL F
         END STRUCTURE
      END STRUCTURE
      RECORD /S/ R, ARR(10), GRID(2,3)
      RECORD /V/ D, LOCAL
      D.LO = 1
      D.I4 = D.HI + D.FIRST.TAG
      LOCAL = D
      LOCAL.INNER(2).F = .TRUE.
      R.A(3) = 'xy'
      ARR(2) = R
      GRID(1,2).X = R.X
      END
      SUBROUTINE LATER
C     Same structure name, other members: its own layout in here.
      STRUCTURE /S/
         DOUBLE PRECISION Z
      END STRUCTURE
      RECORD /S/ R
      R.Z = 1.0D0
      END
