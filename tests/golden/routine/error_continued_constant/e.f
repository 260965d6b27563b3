C     An error before a character constant that runs on into a continuation line:
C     the continuation line is read as the rest of the constant, not as a new one.
      PROGRAM P
      INTEGER*3 I, 'AB
     1CD', J
      REAL X
      END
