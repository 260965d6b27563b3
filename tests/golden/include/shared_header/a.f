C     Two files that include defs.inc: its header is written once, by
C     the first routine that used it; each C file includes it once,
C     before the declarations of that routine. defs.inc includes sizes.inc,
C     whose header comes first.
      PROGRAM MAIN
      INCLUDE 'defs.inc'
      K = N
      CALL SUB
      END
