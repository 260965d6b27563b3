C     Automatic CHARACTER names in a NAMELIST group: the table's lengths
C     are set on entry, so a second call with another length writes it.
      PROGRAM P
      CALL S(3)
      CALL S(5)
      END
      SUBROUTINE S(N)
      CHARACTER*(N) T, A(2)*(N+1)
      INTEGER K
      NAMELIST /NL/ T, K, A
      T = 'ABCDE'
      A(1) = 'PQRST'
      A(2) = 'UV'
      K = 1
      WRITE (*, NL)
      END
