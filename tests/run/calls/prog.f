C     Calls run: alternate returns (RETURN n), an ENTRY reached through CALL,
C     function references with expression arguments, and functions and
C     subroutines passed as arguments and called through their dummies.
      PROGRAM CALLS
      INTEGER IALT, IPASS, IENTRY
      DO 10 I = 0, 3
   10 PRINT 100, 'ialt', I, IALT(I)
      PRINT 100, 'ipass', IPASS(5)
      N = IENTRY()
      PRINT 100, 'ientry', N
  100 FORMAT (A, 2I5)
      END
      INTEGER FUNCTION IALT(I)
      CALL PICK(I, *10, *20)
      IALT = 0
      RETURN
   10 IALT = 1
      RETURN
   20 IALT = 2
      END
      SUBROUTINE PICK(I, *, *)
      IF (I .EQ. 1) RETURN 1
      IF (I .EQ. 2) RETURN 2
      END
      SUBROUTINE COUNT(N)
      N = 0
      ENTRY BUMP(N)
      N = N + 1
      END
      INTEGER FUNCTION ITWICE(K)
      ITWICE = 2*K
      END
      INTEGER FUNCTION IAPPLY(IF, K)
      EXTERNAL IF
      IAPPLY = IF(K + 1) + IF(3)
      END
      SUBROUTINE ADD1(N)
      N = N + 1
      END
      SUBROUTINE TWICE(S, N)
      CALL S(N)
      CALL S(N)
      END
      INTEGER FUNCTION IPASS(K)
      EXTERNAL ITWICE, ADD1
      INTEGER ITWICE, IAPPLY
      N = K
      CALL TWICE(ADD1, N)
      IPASS = IAPPLY(ITWICE, N)
      END
      INTEGER FUNCTION IENTRY()
      CALL COUNT(N)
      CALL BUMP(N)
      CALL BUMP(N)
      IENTRY = N
      END
