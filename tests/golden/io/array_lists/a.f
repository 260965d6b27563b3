C     Arrays in I/O lists: implied DOs (nested), a READ split where an element is addressed
C     by a value read before it, whole arrays passed at once or element by element, and the
C     braces around the calls of a logical IF's body.
      PROGRAM A
      INTEGER I, J, N
      REAL X(10), B(3,4)
      CHARACTER*4 C(5)
      COMPLEX Z(2)
      WRITE(6,100) (X(I), I=1,N), ((B(I,J), I=1,3), J=1,N)
  100 FORMAT (5F8.2)
      READ(5,*) N, (X(I), I=1,N), X(N)
      READ(5,*) I, X(I)
      WRITE(6,'(A)') C
      WRITE(*,*) X
      WRITE(10) X, B
      READ(5,100) X
      WRITE(6,100) Z
      IF (N .GT. 0) WRITE(6,100) X(1), X(2)
      END
