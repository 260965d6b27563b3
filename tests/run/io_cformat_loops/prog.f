C     -IO=c: a whole array in a printf WRITE runs an element loop; the newline after it, and
C     a record whose items run out inside a repeat count.
      PROGRAM CLOOP
      REAL W(3)
      INTEGER I, J
      DATA W /1.0, 2.0, 3.0/
      I = 5
      J = -1
      WRITE (6, '(3F5.1)') W
      WRITE (6, '(1X, I2, 3F5.1)') I, W
      PRINT '(4I4)', I, J
      PRINT '(A)', 'done'
      END
