C     A line of incfname.tbl with one name ends the run before any file.
      PROGRAM P
      INCLUDE 'x.inc'
      END
