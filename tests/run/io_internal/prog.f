C     Internal files: formatted WRITE and READ of a CHARACTER variable and of a substring,
C     and list-directed READ from one.
      PROGRAM INTFIL
      INTEGER I, J
      REAL X
      CHARACTER*20 S
      CHARACTER*8 T
      WRITE(S,'(I5,F8.2)') 123, 4.5
      PRINT '(3A)', '[', S, ']'
      READ(S,'(I5,F8.2)') I, X
      PRINT '(I6,F9.3)', I, X
      T = 'abcdefgh'
      WRITE(T(3:6),'(I4)') 77
      PRINT '(3A)', '[', T, ']'
      S = '  31  -2.25'
      READ(S,*) J, X
      PRINT '(I6,F9.3)', J, X
      READ(T(3:6),'(I4)') I
      PRINT '(I6)', I
      END
