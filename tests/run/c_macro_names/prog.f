C     Names that the C headers of the generated program already define as macros: PARAMETER
C     constants and statement functions become C macros in capitals (ADR, SQ, CUBE, EOF, TRUE,
C     NULL, MAX), and the GNU modes predefine linux, unix and i386.
      PROGRAM P
      INTEGER CUBE, ADR, EOF, TRUE, NULL, BUFSIZ
      PARAMETER (CUBE = 3, ADR = 4, EOF = -1, TRUE = 1, NULL = 0)
      PARAMETER (BUFSIZ = CUBE * ADR)
      REAL DOCNT, X, SQ, A(3), IS_TRUE
      INTEGER LINUX, UNIX, I386
      LOGICAL MIN
      DOCNT(X) = X * 2.0
      SQ(X) = X + 1.0
      IS_TRUE(X) = X - 1.0
      LINUX = 1
      UNIX = 2
      I386 = LINUX + UNIX
      MIN = .TRUE.
      A(1) = 1.5
C     a constant argument goes through a temporary (the run-time ADR macro)
      CALL S(A, 2.5, ADR)
      WRITE (*, 10) CUBE, ADR, EOF, TRUE, NULL, BUFSIZ
      WRITE (*, 20) DOCNT(1.5), SQ(A(1)), SQ(SQ(A(2))), IS_TRUE(4.0)
      WRITE (*, 30) LINUX, UNIX, I386, MIN
   10 FORMAT (6I4)
   20 FORMAT (4F8.2)
   30 FORMAT (3I3, L3)
      END
      SUBROUTINE S(A, B, N)
      REAL A(3), B
      INTEGER N
      A(2) = B * N
      WRITE (*, '(F8.2)') A(2)
      END
