      SUBROUTINE D(A, B, C, N)
      INTEGER A(N), B(3, N), C(4)
      CALL VMS(%DESCR(A), %DESCR(B), %DESCR(C))
      END
