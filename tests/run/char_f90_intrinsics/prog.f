C     The Fortran 90 CHARACTER functions old code calls: TRIM, ADJUSTL,
C     ADJUSTR, REPEAT, SCAN, VERIFY, LEN_TRIM and INDEX with BACK, as
C     operands of //, in I/O lists, assigned to every kind of target,
C     compared, passed as actual arguments, as a SELECT CASE selector,
C     in statement functions and as OPEN and INQUIRE file names.
      PROGRAM P
      CHARACTER*8 S, A(2)
      CHARACTER*20 R
      CHARACTER*12 LINE
      CHARACTER*3 WORDS(4)
      CHARACTER*10 SF
      CHARACTER*8 X
      INTEGER I, NB
      LOGICAL THERE
      DATA WORDS / 'ONE', 'TWO', ' X ', '   ' /
      SF(X) = TRIM(X) // '.'
      NB(X) = LEN_TRIM(X) + SCAN(X, 'B', BACK=.TRUE.)
      S = '  AB C'
      R = TRIM(S) // '|'
      WRITE (*, '(A)') R
      R = '[' // TRIM(ADJUSTL(S)) // ']'
      WRITE (*, '(4A)') R(1:8), '<', TRIM(S), '>'
      WRITE (*, '(A,A,A)') '<', ADJUSTL(S), '>'
      WRITE (*, '(A,A,A)') '<', ADJUSTR(S), '>'
      WRITE (*, '(A,A)') REPEAT('-=', 4), REPEAT(TRIM(S), 2)
      WRITE (*, '(A,I3,A)') '<', LEN(REPEAT('AB', 0)), '>'
      A(1) = TRIM(S)
      A(2) = ADJUSTR(TRIM(S))
      WRITE (*, '(4A)') '<', A(1), A(2), '>'
      R(3:9) = ADJUSTL(S)
      WRITE (*, '(A)') R
      WRITE (*, '(8I3)') LEN(TRIM(S)), LEN_TRIM(S), LEN(ADJUSTL(S)),
     &  LEN(REPEAT(S, 3)), LEN(TRIM('   ')), LEN_TRIM(ADJUSTL(S))
      WRITE (*, '(8I3)') SCAN(S, 'BC'), SCAN(S, 'BC', .TRUE.),
     &  SCAN(S, 'XYZ'), VERIFY(S, ' '), VERIFY(S, ' ', .TRUE.),
     &  VERIFY('AAA', 'A'), SCAN(S, SET='C'),
     &  VERIFY(S, ' ', BACK=.TRUE.)
      WRITE (*, '(6I3)') INDEX('A/B/C', '/'),
     &  INDEX('A/B/C', '/', .TRUE.),
     &  INDEX('ABAB', 'AB', BACK=.TRUE.), INDEX('ABC', 'X', .TRUE.),
     &  INDEX('ABC', '', .TRUE.), INDEX(S, 'B', .FALSE.)
      IF (TRIM(S) .EQ. '  AB C') WRITE (*, '(A)') 'EQUAL PADDED'
      IF (TRIM(S) // 'X' .NE. '  AB CX') WRITE (*, '(A)') 'BAD'
      IF (LGE(TRIM(S), ADJUSTL(S))) WRITE (*, '(A)') 'BAD LGE'
      WRITE (LINE, '(A,A)') TRIM(WORDS(1)), TRIM(WORDS(2))
      WRITE (*, '(A,A)') LINE, '|'
      DO 10 I = 1, 4
        CALL SHOW(TRIM(WORDS(I)))
        CALL SHOW(REPEAT(TRIM(ADJUSTL(WORDS(I))), I))
        SELECT CASE (TRIM(WORDS(I)))
        CASE ('ONE')
          WRITE (*, '(A)') 'CASE ONE'
        CASE ('')
          WRITE (*, '(A)') 'CASE EMPTY'
        CASE (' X')
          WRITE (*, '(A)') 'CASE X'
        CASE DEFAULT
          WRITE (*, '(A)') 'CASE ' // TRIM(WORDS(I))
        END SELECT
   10 CONTINUE
      CALL FILL(R(1:5))
      WRITE (*, '(A)') R
      WRITE (*, '(A,I3)') SF(S), NB(S)
      LINE = '  kvtrim.tmp'
      OPEN (UNIT=10, FILE=TRIM(ADJUSTL(LINE)), STATUS='UNKNOWN')
      WRITE (10, '(A)') TRIM(S) // '|'
      CLOSE (10)
      INQUIRE (FILE=TRIM(LINE(3:)), EXIST=THERE)
      OPEN (UNIT=10, FILE=LINE(3:), STATUS='OLD')
      READ (10, '(A)') R
      CLOSE (10, STATUS='DELETE')
      WRITE (*, '(L2,1X,A)') THERE, R
      END

      SUBROUTINE SHOW(X)
      CHARACTER*(*) X
      WRITE (*, '(I3,4A)') LEN(X), ' [', X, ']', TRIM(X) // '.'
      END

C     A fixed-length dummy (and an array element) as the target.
      SUBROUTINE FILL(X)
      CHARACTER*(*) X
      CHARACTER*4 T(2)
      X = TRIM('AB   ') // REPEAT('*', 9)
      T(2) = ADJUSTR('XY  ')
      X(4:5) = T(2)
      WRITE (*, '(4A)') '<', X, T(2), '>'
      END
