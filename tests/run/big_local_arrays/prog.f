C     Local arrays larger than the stack of a program: 8 MB in the main program, 16 MB and a
C     CHARACTER array in a subroutine called twice (the values of the first call stay, as in
C     gfortran's static storage of big arrays).
      PROGRAM P
      DOUBLE PRECISION A(1000,1000), S
      INTEGER I, J
      DO 10 J = 1, 1000
      DO 10 I = 1, 1000
         A(I,J) = I + J
   10 CONTINUE
      CALL SUB(S, 1)
      WRITE (*,'(2F14.2)') A(1000,1000), S
      CALL SUB(S, 2)
      WRITE (*,'(F14.2)') S
      CALL TEXT
      END
      SUBROUTINE SUB(S, K)
      DOUBLE PRECISION W(2000,1000), S
      INTEGER I, K
      IF (K .EQ. 1) THEN
         DO 20 I = 1, 2000
            W(I,1000) = I
   20    CONTINUE
      END IF
      S = W(2000,1000) + W(1,1000) * K
      END
      SUBROUTINE TEXT
      CHARACTER*100 LINES(5000)
      INTEGER I
      DO 30 I = 1, 5000
         WRITE (LINES(I), '(A,I5)') 'LINE', I
   30 CONTINUE
      WRITE (*,'(A)') LINES(4999)(1:9)
      END
