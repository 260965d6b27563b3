C     g77 functions and subroutines: error function and Bessel functions in both precisions,
C     the random numbers, the command line, the environment, FLUSH, and
C     EXIT with its status.
      PROGRAM P
      REAL R, S
      INTEGER K, J, N, ST
      CHARACTER*16 E
      LOGICAL OK
      INTEGER IR
      WRITE (*, '(4F10.6)') ERF(0.5), ERFC(0.5), ERF(-2.0), ERFC(3.0)
      WRITE (*, '(2F18.14)') DERF(0.5D0), DERFC(2.5D0)
      WRITE (*, '(4F10.6)') BESJ0(2.5), BESJ1(2.5), BESY0(2.5),
     &  BESY1(2.5)
      WRITE (*, '(4F18.14)') DBESJ0(10D0), DBESJ1(0.25D0),
     &  DBESY0(1D0), DBESY1(7D0)
      OK = .TRUE.
      DO 10 K = 1, 200
         R = RAND()
         J = IRAND(0)
         OK = OK .AND. R .GE. 0.0 .AND. R .LT. 1.0 .AND. J .GE. 0
   10 CONTINUE
      CALL SRAND(12345)
      R = RAND(0)
      S = RAND()
      CALL SRAND(12345)
      OK = OK .AND. R .EQ. RAND(0)
      WRITE (*, '(2L2)') OK, S .EQ. RAND()
      R = RAND(1)
      WRITE (*, '(L2)') R .EQ. RAND(1)
      WRITE (*, '(L2)') R .NE. RAND(0)
      J = IRAND(1)
      IR = IRAND()
      OK = J .EQ. IRAND(1)
      WRITE (*, '(2L2)') OK, IR .EQ. IRAND(0)
      E = ' '
      N = IARGC()
      CALL GETARG(0, E)
      WRITE (*, '(I3,L2)') N, E .NE. ' '
      CALL GETARG(1, E)
      WRITE (*, '(A,A)') E, '|'
      CALL GETENV('KORVA_SURELY_UNSET_NAME ', E)
      WRITE (*, '(A,A)') E, '|'
      CALL SYSTEM('exit 3', ST)
      WRITE (*, '(L2)') ST .NE. 0
      CALL FLUSH(6)
      CALL FLUSH()
      CALL EXIT(3)
      WRITE (*, *) 'not reached'
      END

