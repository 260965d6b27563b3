C     -OP=v: one-dimensional arrays reached through offset vectors, printed whole, read and
C     written unformatted whole, and assigned whole (-FX=9).
      PROGRAM OFFVEC
      COMMON /VEC/ V(4)
      REAL A(3), B(3)
      INTEGER I
      DO 10 I = 1, 4
        V(I) = I * 1.5
   10 CONTINUE
      PRINT '(4F6.2)', V
      A = 2.0
      B = A
      B(2) = 7.0
      A = B
      PRINT '(3F6.2)', A
      OPEN (8, FORM='UNFORMATTED', STATUS='SCRATCH')
      WRITE (8) V
      REWIND 8
      V = 0.0
      READ (8) V
      PRINT '(4F6.2)', V
      END
