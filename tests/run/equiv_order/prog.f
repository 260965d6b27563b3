C     Specification statements in any order: EQUIVALENCE names elements, substrings and members
C     before the DIMENSION, type and COMMON statements that give their shape, type and place.
      PROGRAM EQORD
      CALL BLOCK
      CALL CHARS
      CALL LOCALS
      END

C     COMMON, DIMENSION and a type after the EQUIVALENCE; a two-dimensional element.
      SUBROUTINE BLOCK
      EQUIVALENCE (X(4), G(1,2)), (K(2), M)
      EQUIVALENCE (LA(2), LB(1))
      DIMENSION G(2,3)
      COMMON /CB/ X(8)
      COMMON /CL/ LA(4)
      INTEGER K(3)
      LOGICAL LA, LB
      DIMENSION LB(3)
      DO 10 I = 1, 8
         X(I) = I
   10 CONTINUE
      PRINT '(1X,6F5.1)', G
      LA(3) = .TRUE.
      LA(4) = .FALSE.
      PRINT '(1X,2L2)', LB(2), LB(3)
      K(2) = 42
      PRINT '(1X,I4)', M
      END

C     Substrings and CHARACTER array elements before their CHARACTER statement.
      SUBROUTINE CHARS
      EQUIVALENCE (S(3:), T), (W(2)(2:3), V)
      EQUIVALENCE (U(2,1), Z)
      CHARACTER S*8, T*4, W(3)*4, V*2, U*3, Z*3
      DIMENSION U(2,2)
      S = 'ABCDEFGH'
      PRINT '(1X,A)', T
      W(1) = 'wxyz'
      W(2) = 'pqrs'
      W(3) = 'ijkl'
      PRINT '(1X,A)', V
      U(1,1) = 'one'
      U(2,1) = 'two'
      U(1,2) = 'six'
      PRINT '(1X,A)', Z
      END

C     Local sets joined across statements, with wider types given afterwards.
      SUBROUTINE LOCALS
      EQUIVALENCE (D(2), R(3))
      EQUIVALENCE (R(1), N(2))
      DOUBLE PRECISION D
      DIMENSION D(3), R(6), N(8)
      INTEGER N
      D(2) = 2.5D0
      PRINT '(1X,F6.2)', D(2)
      R(1) = 7.0
      PRINT '(1X,F6.2)', R(1)
      N(4) = 0
      N(5) = 0
      PRINT '(1X,F6.2)', D(2)
      END
