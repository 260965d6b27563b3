C     CHARACTER statement functions: two references in one statement are two values, and a
C     value has the function's declared length (blank-padded or cut).
      PROGRAM SFCV
      CHARACTER*10 S, T
      CHARACTER*3 FST
      CHARACTER*4 MID
      CHARACTER*2 TWO
      CHARACTER*4 C4
      FST(S) = S(1:3)
      MID(C4) = C4(2:3)//'x'
      TWO(C4) = C4
      S = 'abcdefghij'
      T = 'klmnopqrst'
      WRITE (*,'(1X,A)') FST(S)//FST(T)
      WRITE (*,'(1X,A,A,A)') MID('pqrs'), '|', FST(T)
      WRITE (*,'(1X,A,A,A)') MID('abcd')//MID('efgh'), '|', TWO('wxyz')
      IF (FST(S) .NE. FST(T)) WRITE (*,'(1X,A)') 'differ'
      END
