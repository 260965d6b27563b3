C     SELECT CASE on CHARACTER values of unknown length: an assumed-length
C     dummy, TRIM and REPEAT of it, a concatenation of it with a function
C     value (the function is called once per construct, whatever CASE
C     holds), with GO TO out of the construct, RETURN from inside it and
C     a nested SELECT calling the same function.
      PROGRAM P
      INTEGER NCALLS
      COMMON /COUNT/ NCALLS
      NCALLS = 0
      CALL CLASS('B')
      CALL CLASS('AB')
      CALL CLASS('ZZ')
      CALL CLASS('Q')
      CALL CLASS(' C ')
      WRITE (*, '(A,I3)') 'CALLS OF TAG:', NCALLS
      END

      CHARACTER*2 FUNCTION TAG(S)
      CHARACTER*(*) S
      INTEGER NCALLS
      COMMON /COUNT/ NCALLS
      NCALLS = NCALLS + 1
      TAG = S
      END

      SUBROUTINE CLASS(S)
      CHARACTER*(*) S
      CHARACTER*2 TAG
      INTEGER I
      DO 20 I = 1, 2
        SELECT CASE (S // TAG('.'))
        CASE ('A.')
          WRITE (*, '(A)') 'A'
        CASE ('AB.', 'AC.')
          WRITE (*, '(A,I2)') 'AB OR AC', I
          GO TO 20
        CASE ('B.':'C.')
          SELECT CASE (TAG(S) // S)
          CASE ('B B')
            WRITE (*, '(A)') 'NESTED B B'
          CASE DEFAULT
            WRITE (*, '(A)') 'NESTED OTHER'
          END SELECT
        CASE ('Q.')
          WRITE (*, '(A)') 'Q RETURNS'
          RETURN
        CASE DEFAULT
          WRITE (*, '(A,A)') 'DEFAULT ', S
        END SELECT
        SELECT CASE (TRIM(ADJUSTL(S)))
        CASE ('C')
          WRITE (*, '(A)') 'TRIMMED C'
        END SELECT
        SELECT CASE (REPEAT(S, I))
        CASE ('BB', 'ZZZZ')
          WRITE (*, '(A)') 'REPEATED'
        CASE ('ZZ')
          GO TO 30
        END SELECT
        SELECT CASE (S)
        CASE ('ZZ')
          WRITE (*, '(A)') 'ZZ'
        END SELECT
   20 CONTINUE
   30 WRITE (*, '(A,A)') 'DONE ', S
      END
