C     Concatenations stored into CHARACTER data: straight into a whole variable of either
C     storage form (a copy of the target when it is an operand), through a pool string
C     into a substring.
      SUBROUTINE S(A, N)
      CHARACTER*4 A
      INTEGER N
      CHARACTER*10 C
      CHARACTER*3 B
      C = A // B
      C = C // 'X'
      A = B // 'YZ'
      C(N:) = A // B
      C = 'AB' // 'CD'
      END
