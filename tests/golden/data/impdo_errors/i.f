C     Faulty implied-DO lists in DATA statements.
      SUBROUTINE ERRS
      REAL A(10), B(10), C(10)
      INTEGER N
      DATA (I=1,10) /1/
      DATA (A(I), I=1,N) /10*0.0/
      DATA (A(I), I=1,10 B /10*0.0/
      DATA (A(I), X, I=1,10) /10*0.0/
      DATA (A, I=1,10) /10*0.0/
      DATA (A(I), I=10,1) /1.0/
      DATA (A(I), K(1)=1,2) /2*1.0/
      DATA (A(I), 3, I=1,2) /2*1.0/
      DATA (B(I), I=1,10) /9*1.0/
      DATA C /10*1.0/
      DATA (C(I), I=1,2) /2*2.0/
      END
