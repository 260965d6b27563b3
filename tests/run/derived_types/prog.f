      PROGRAM DTYPES
C     Derived types: CHARACTER components, constructors, nested types,
C     arrays of types and array components.
      TYPE PERSON
         CHARACTER*10 NAME
         INTEGER AGE
         REAL SCORES(3)
      END TYPE PERSON
      TYPE PAIR
         TYPE(PERSON) A, B
         DOUBLE PRECISION DIST
      END TYPE
      TYPE(PERSON) P, Q, TEAM(2)
      TYPE(PAIR) PR
      INTEGER I
      P%NAME = 'Alice'
      P%AGE = 30
      P%SCORES(1) = 1.5
      P%SCORES(2) = 2.5
      P%SCORES(3) = 3.5
      Q = P
      Q%NAME(1:1) = 'M'
      Q%AGE = Q%AGE + 1
      TEAM(1) = P
      TEAM(2) = Q
      PR%A = TEAM(2)
      PR%B%NAME = 'Bob'
      PR%B%AGE = 40
      PR%DIST = 2.5D0
      DO 10 I = 1, 2
         WRITE (6, 100) TEAM(I)%NAME, TEAM(I)%AGE, TEAM(I)%SCORES
   10 CONTINUE
  100 FORMAT (1X, A, I4, 3F6.2)
      WRITE (6, 110) PR%A%NAME, PR%B%NAME, PR%B%AGE, PR%DIST
  110 FORMAT (1X, A, 1X, A, I4, F6.2)
      CALL AGEUP(PR%B%AGE, 5)
      Q = PERSON('Carol', 25, P%SCORES)
      WRITE (6, 100) Q%NAME, Q%AGE, Q%SCORES
      PR = PAIR(Q, P, 1.25D0)
      WRITE (6, 110) PR%A%NAME, PR%B%NAME, PR%B%AGE, PR%DIST
      CALL OTHER
      WRITE (6, '(1X, I4, 1X, A3)') PR%B%AGE, PR%A%NAME(2:4)
      END
      SUBROUTINE AGEUP(N, K)
      INTEGER N, K
      N = N + K
      END
      SUBROUTINE OTHER
C     The same type name with other components in a later routine.
      TYPE PERSON
         INTEGER ID
         CHARACTER*4 CODE
      END TYPE
      TYPE(PERSON) X
      X = PERSON(7, 'abcd')
      WRITE (6, '(1X, I3, 1X, A)') X%ID, X%CODE
      END
