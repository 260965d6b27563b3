C     A CHARACTER array as an internal file: one record per element, written and read through
C     slashes and format reversion; a record past the last element is the end of the file.
      PROGRAM IREC
      CHARACTER*8 L(3)
      INTEGER I, J, K, IOS
      L(3) = 'kept'
      WRITE (L, '(A/I5)') 'first', 42
      WRITE (*, '(1X,A,A)') (L(I), '|', I = 1, 3)
      WRITE (L, '(I4)') 1, 2, 3
      READ (L, '(I4)') I, J, K
      WRITE (*, '(1X,3I4)') I, J, K
      READ (L, '(I4/I4)') K, J
      WRITE (*, '(1X,2I4)') K, J
      WRITE (L, '(I4)', IOSTAT=IOS) 1, 2, 3, 4
      WRITE (*, '(1X,A,L2)') 'past the end', IOS .NE. 0
      READ (L, '(I4)', IOSTAT=IOS) I, J, K, I
      WRITE (*, '(1X,A,L2)') 'read past the end', IOS .LT. 0
      END
