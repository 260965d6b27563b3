      SUBROUTINE ERRS
      STRUCTURE
         INTEGER SKIPPED
      END STRUCTURE
      STRUCTURE /A/
         INTEGER I, J, I
         REAL EQ
         DATA K /1/
         STRUCTURE /INNER/
            INTEGER M
         END STRUCTURE
         INTEGER*1 %NOTFILL
         INTEGER N(2) /1, 2, 3/
         RECORD /NOPE/ Q
         RECORD Z
      END STRUCTURE
      STRUCTURE /A/ X
      END STRUCTURE
      STRUCTURE /B/
         UNION
            MAP
               INTEGER P
            END MAP
            INTEGER BAD
         END UNION
         UNION
            MAP
            END MAP
         END UNION
      END STRUCTURE
      RECORD /NOTDEF/ R1
      RECORD R2
      INTEGER T
      RECORD /B/ T
      RECORD /B/ RB
      RB.NOSUCH = 1
      RB.P = RB.
      END
