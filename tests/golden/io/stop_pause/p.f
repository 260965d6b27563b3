C     STOP and PAUSE show their code or text on the console.
      PROGRAM P
      PAUSE 'WAIT'
      PAUSE
      STOP 3
      END
      SUBROUTINE Q
      STOP 'it''s done'
      END
