C     CHARACTER statement functions whose right side takes substrings
C     of their CHARACTER dummies, one reference per statement.
      PROGRAM SFCHAR
      CHARACTER*10 S, T
      CHARACTER*3 FST
      CHARACTER*4 C4, MID
      CHARACTER*1 C, LAST
      INTEGER POS
      LOGICAL ISDIG
      FST(S) = S(1:3)
      MID(C4) = C4(2:3) // 'xy'
      LAST(S) = S(10:10)
      POS(S, C) = INDEX(S(2:), C)
      ISDIG(C) = C .GE. '0' .AND. C .LE. '9'
      S = 'abcdefghij'
      T = 'klmnopq5st'
      WRITE(*,'(A)') FST(S)
      WRITE(*,'(A)') FST(T(2:))
      WRITE(*,'(A)') MID('pqrs')
      WRITE(*,'(A)') MID(T(4:))
      WRITE(*,'(A)') LAST(T)
      WRITE(*,'(I3)') POS(S, 'e')
      WRITE(*,'(3L2)') ISDIG(T(8:8)), ISDIG(LAST(S)), ISDIG('0')
      END
