C     Automatic CHARACTER locals: lengths from a dummy, from LEN of an
C     assumed-length dummy and from COMMON, evaluated on entry, in
C     assignments, //, formatted and internal I/O, substrings, as actual
C     arguments and a SELECT CASE selector; scalars and arrays, in a
C     routine that SAVEs its other locals; a length of 0 and below; a
C     dummy declared with a run-time length (shorter than its actual);
C     automatic locals of a CHARACTER*(*) function.
      PROGRAM P
      CHARACTER*10 WRAP
      INTEGER NC
      COMMON /LENS/ NC
      NC = 4
      CALL SUB(3, 'HELLO')
      NC = 2
      CALL SUB(6, 'AB')
      CALL SUB(0, 'Q')
      CALL SUB(-2, 'XYZ')
      CALL PICK('RED')
      CALL PICK('BLUE ')
      CALL CUT(3, 'ABCDEF')
      WRITE (*, '(3A)') '[', WRAP(4, 'ABCDEFG'), ']'
      END

      SUBROUTINE CUT(N, S)
      CHARACTER*(N) S
      CHARACTER*(N-1) A(2)
      A(1) = S
      A(2) = S(2:)
      WRITE (*, '(I3,5A)') LEN(S), '<', S, '>', A
      END

      CHARACTER*(*) FUNCTION WRAP(N, S)
      CHARACTER*(*) S
      CHARACTER*(N) W
      W = S
      WRAP = '(' // W // ')'
      END

      SUBROUTINE SUB(N, S)
      CHARACTER*(*) S
      INTEGER NC, CALLS
      COMMON /LENS/ NC
      CHARACTER*(N) TMP
      CHARACTER*(LEN(S)) T, U*(NC), V(2)*(N+1)
      CHARACTER*12 LINE
      SAVE CALLS
      DATA CALLS / 0 /
      CALLS = CALLS + 1
      TMP = S
      T = S // 'XYZ'
      U = TRIM(S) // '.'
      V(1) = TMP
      V(2) = T
      NC = 99
      WRITE (*, '(I2,9A)') CALLS, '[', TMP, '|', T, '|', U, ']',
     &  TRIM(TMP) // '!', T(2:)
      WRITE (*, '(4A)') V, '|', V(2)(2:)
      WRITE (*, '(4I3)') LEN(TMP), LEN(T), LEN(U), LEN(V(1))
      CALL SHOW(TMP)
      CALL SHOW(TMP // T)
      CALL SHOW(V(2))
      WRITE (LINE, '(A,A)') T, TMP
      READ (LINE, '(A)') U
      WRITE (*, '(A,A,A)') LINE, '/', U
      IF (TMP .EQ. S) WRITE (*, '(A)') 'TMP HOLDS ALL OF S'
      END

      SUBROUTINE SHOW(X)
      CHARACTER*(*) X
      WRITE (*, '(I3,3A)') LEN(X), '<', X, '>'
      END

      SUBROUTINE PICK(S)
      CHARACTER*(*) S
      CHARACTER*(LEN(S) + 2) W
      W = S // '!'
      SELECT CASE (W)
      CASE ('RED!')
        WRITE (*, '(A)') 'PICKED RED'
      CASE DEFAULT
        WRITE (*, '(3A)') 'OTHER [', W, ']'
      END SELECT
      END
