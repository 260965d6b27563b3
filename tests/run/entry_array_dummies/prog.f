C     Array dummies of ENTRY points: explicit, adjustable and assumed-size
C     bounds, one to three dimensions, CHARACTER arrays of fixed and
C     assumed length, shared by several entry points.
      PROGRAM ENTARR
      INTEGER K(2,2), M(3,2,2), ISUM
      REAL V(5), W(2,3)
      DOUBLE PRECISION D(2,2), T
      CHARACTER*3 NAMES(2,2)
      CHARACTER*5 WORDS(3)
      DATA K /1, 2, 3, 4/, V /1., 2., 3., 4., 5./
      DATA W /1., 2., 3., 4., 5., 6./, D /0.5D0, 1.5D0, 2.5D0, 3.5D0/
      DATA NAMES /'AB', 'CD', 'EF', 'GH'/, WORDS /'ONE', 'TWO', 'THREE'/
      DO 5 I = 1, 12
         M(MOD(I-1,3)+1, MOD((I-1)/3,2)+1, (I-1)/6+1) = I
    5 CONTINUE
      CALL FIRST
      CALL SUMUP(K, ISUM)
      PRINT '(1X,I4)', ISUM
      CALL SUMV(5, V, S)
      PRINT '(1X,F6.1)', S
      CALL SUMW(W, 2, 3, S)
      PRINT '(1X,F6.1)', S
      CALL SUMV(3, W(1,2), S)
      PRINT '(1X,F6.1)', S
      CALL CORNER(D, 2, T)
      PRINT '(1X,F6.2)', T
      CALL PICK3(M, 3, 2, J)
      PRINT '(1X,I4)', J
      CALL NAMEIT(NAMES, WORDS, 3)
      CALL SUMUP(K(1,2), ISUM)
      PRINT '(1X,I4)', ISUM
      END
      SUBROUTINE FIRST
      INTEGER IA(2,2), N, L1, L2, MA(L1,L2,*)
      REAL A(*), B(L1,L2), S
      DOUBLE PRECISION DA(L1,L1), T
      CHARACTER*3 CA(2,2)
      CHARACTER*(*) CW(*)
      RETURN
      ENTRY SUMUP(IA, N)
      N = IA(1,1) + IA(2,1)
      RETURN
      ENTRY SUMV(N, A, S)
      S = 0.
      DO 10 I = 1, N
         S = S + A(I)
   10 CONTINUE
      RETURN
      ENTRY SUMW(B, L1, L2, S)
      S = 0.
      DO 20 J = 1, L2
         DO 20 I = 1, L1
            S = S + B(I,J) * I
   20 CONTINUE
      RETURN
      ENTRY CORNER(DA, L1, T)
      T = DA(L1,1) + DA(1,L1)
      RETURN
      ENTRY PICK3(MA, L1, L2, N)
      N = MA(L1,1,2) * 100 + MA(1,L2,1)
      RETURN
      ENTRY NAMEIT(CA, CW, N)
      PRINT '(1X,A,A,A,A)', CA(2,1), CA(1,2), CW(N), CW(1)
      END
