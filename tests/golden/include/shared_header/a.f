C     Two files that include defs.inc: its header is written once, by
C     the first routine that used it; each C file includes it once,
C     before the declarations of that routine.
      PROGRAM MAIN
      INCLUDE 'defs.inc'
      K = N
      CALL SUB
      END
