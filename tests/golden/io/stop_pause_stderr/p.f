C     -IO=s: STOP and PAUSE through the library: the code shown by its
C     value and STOP's exit status, a text as a C string, nothing for STOP
C     alone; a logical IF keeps the call in braces.
      PROGRAM P
      PAUSE 'WAIT'
      PAUSE
      PAUSE 0012
      IF (N .GT. 0) STOP 00300
      STOP
      END
      SUBROUTINE Q
      STOP 'it''s "done"'
      END
