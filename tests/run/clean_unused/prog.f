C     Names the C of a routine never reads, translated as clean C: dummies
C     never referenced (a number, a CHARACTER of fixed length, a procedure,
C     an array), a CHARACTER*(*) dummy named only in LEN, locals declared
C     and not used, variables and arrays only stored into, the variable of
C     a DATA implied-DO, a variable named only in an inquiry intrinsic, a
C     statement function dummy named like a local, and ENTRY points that
C     each use a different dummy.
      PROGRAM UNUSED
      INTEGER I, J, K, NEVER, M(2,3), NDIG
      REAL X, ONLYST, A(3), W(4)
      CHARACTER*4 C
      REAL Y
      DOUBLE PRECISION D
      EXTERNAL TWICE
      INTEGER TWICE, LENOF
      DATA ((M(I,J), I=1,2), J=1,3) /1, 2, 3, 4, 5, 6/
      SQP(Y) = Y * Y + 1.0
      ONLYST = 2.5
      A(2) = 1.0
      ONLYST = ONLYST + A(2)
      NDIG = DIGITS(X)
      X = EPSILON(D)
      J = 7
      K = 0
      C = 'ABCD'
      CALL FILL(J, K, C, TWICE, W)
      WRITE (6, 100) J, K, C, NDIG, SQP(3.0)
  100 FORMAT (2I4, 1X, A, I4, F6.1)
      WRITE (6, 200) M, LENOF('xyz12'), TWICE(21)
  200 FORMAT (8I4)
      CALL SETV(5)
      CALL ADDV(2, 3)
      CALL SHOWV
      END

C     N and the procedure F are never referenced; only S(1:2) is stored.
      SUBROUTINE FILL(J, N, S, F, V)
      INTEGER J, N, F, T
      CHARACTER*4 S
      REAL V(4), R
      EXTERNAL F
      T = 1
      R = 2.0
      S(1:2) = 'ZZ'
      V(1) = R
      J = J + 1
      END

      INTEGER FUNCTION LENOF(S)
      CHARACTER*(*) S
      LENOF = LEN(S)
      END

      INTEGER FUNCTION TWICE(K)
      INTEGER K, UNUSED
      TWICE = 2 * K
      END

C     Each entry uses some of the dummies of the others.
      SUBROUTINE SETV(IV)
      INTEGER IV, JV, KEEP
      SAVE KEEP
      KEEP = IV
      RETURN
      ENTRY ADDV(IV, JV)
      KEEP = KEEP + JV
      RETURN
      ENTRY SHOWV
      WRITE (6, '(A, I4)') 'KEEP', KEEP
      END
