C     INCLUDE needs a file name; a file that is not found ends the run.
      SUBROUTINE S
      INCLUDE 5
      INCLUDE
      K = 1
      INCLUDE 'nofile.inc'
      END
