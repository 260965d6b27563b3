C     With -OUT the header goes beside the C file, in the -OUT folder.
      PROGRAM P
      INCLUDE 'inc/x.inc'
      PRINT *, NX
      END
