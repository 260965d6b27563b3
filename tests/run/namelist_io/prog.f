      PROGRAM NLIO
C     NAMELIST output read back, and input written by hand: names in
C     any order, names left out, elements, sections and repeat counts.
      INTEGER K, IA(3), I, IOS
      REAL R(2), X(2,3), E(2,2,2), B(-2:1)
      DOUBLE PRECISION D
      LOGICAL L
      CHARACTER*6 C
      COMPLEX Z
      NAMELIST /G1/ K, IA, R, D, L, C, Z
      NAMELIST /G2/ X, E, B, K
      NAMELIST /G3/ B, K, L, C
      K = 42
      IA(1) = 1
      IA(2) = -2
      IA(3) = 3
      R(1) = 1.5
      R(2) = -0.25
      D = 3.25D0
      L = .TRUE.
      C = 'ab''c'
      Z = (1.0, -2.0)
      OPEN (10, FILE='nl1.txt', STATUS='REPLACE')
      WRITE (10, NML=G1)
      CLOSE (10)
      K = 0
      IA(2) = 0
      R(1) = 0.0
      D = 0.0D0
      L = .FALSE.
      C = ' '
      Z = (0.0, 0.0)
      OPEN (10, FILE='nl1.txt', STATUS='OLD')
      READ (10, NML=G1)
      CLOSE (10)
      WRITE (6, 100) K, IA, R, D, L, C, Z
  100 FORMAT (1X, I4, 3I4, 2F8.3, F8.3, L2, 1X, A, 2F6.1)
C     Hand-written input: G2 before G1 in the file, reordered names.
      DO 10 I = 1, 6
         X(1 + MOD(I - 1, 2), 1 + (I - 1) / 2) = REAL(I)
   10 CONTINUE
      DO 20 I = 1, 8
         E(1 + MOD(I - 1, 2), 1 + MOD((I - 1) / 2, 2), 1 + (I - 1) / 4)
     &      = 0.0
   20 CONTINUE
      DO 30 I = -2, 1
         B(I) = 0.0
   30 CONTINUE
      OPEN (11, FILE='nl2.txt', STATUS='REPLACE')
      WRITE (11, '(A)') ' &G2 K=5, X(2,1)=7.5, B(-2)=1, 2,'
      WRITE (11, '(A)') '  E(1,2,2)=9, X(1,2:3)=2*4.25, B(1)=-1 /'
      WRITE (11, '(A)') ' &G1 IA(3)=30 ! comment, C=''no'' /'
      WRITE (11, '(A)') '  C=''xyz'' R=2*0.5 /'
      CLOSE (11)
      OPEN (11, FILE='nl2.txt', STATUS='OLD')
      READ (11, NML=G1)
      WRITE (6, 100) K, IA, R, D, L, C, Z
      REWIND 11
      READ (11, NML=G2)
      WRITE (6, '(1X, 6F6.2)') X
      WRITE (6, '(1X, 8F5.1)') E
      WRITE (6, '(1X, 4F5.1)') B
      WRITE (6, '(1X, I4)') K
      B(0) = 1.0
      WRITE (6, NML=G3)
C     No group in the rest of the file: END=, then IOSTAT= on a bad name.
      READ (11, NML=G2, END=40)
      WRITE (6, '(A)') ' no end?'
   40 WRITE (6, '(A)') ' end of file'
      CLOSE (11)
      OPEN (11, FILE='nl3.txt', STATUS='REPLACE')
      WRITE (11, '(A)') ' &G2 NOSUCH=1 /'
      CLOSE (11)
      OPEN (11, FILE='nl3.txt', STATUS='OLD')
      READ (11, NML=G2, IOSTAT=IOS)
      WRITE (6, '(A, L2)') ' error', IOS .GT. 0
      CLOSE (11, STATUS='DELETE')
      END
