C     STOP with a named CHARACTER constant: its text on standard error, exit status 0.
      PROGRAM STOPT
      CHARACTER*(*) MSG
      PARAMETER (MSG = 'all ''done''')
      PRINT '(A)', 'stopping'
      STOP MSG
      END
