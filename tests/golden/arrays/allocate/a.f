      SUBROUTINE AL(N, M)
      INTEGER N, M, IST
      REAL, ALLOCATABLE :: A(:,:)
      CHARACTER(LEN=8), ALLOCATABLE :: C(:)
      INTEGER, POINTER :: P(:), Q
      INTEGER, TARGET :: T(10)
      ALLOCATE (A(N, 0:M), C(N), STAT=IST)
      ALLOCATE (P(-1:N))
      ALLOCATE (Q)
      A(N, 0) = P(-1)
      C(N) = 'ABC'
      NULLIFY (P, Q)
      DEALLOCATE (A, C)
      END
