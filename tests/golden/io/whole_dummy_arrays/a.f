      SUBROUTINE S(A, B, C, F, N)
      INTEGER A(*), B(N, *), F(3)
      CHARACTER*(*) C(*)
      WRITE (*, 10) A
      READ (*, 10) B
      WRITE (C, 10) N
      WRITE (*, C) N
      WRITE (*, 10) B(1, 1), A(N)
      WRITE (*, F) N
   10 FORMAT (I3)
      END
