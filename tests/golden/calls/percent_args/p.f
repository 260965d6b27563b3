C     VAX argument forms: by value, by reference without a length, by
C     descriptor for scalars and CHARACTER data and values.
      SUBROUTINE P(I, C)
      CHARACTER*10 C
      INTEGER*2 K
      REAL R
      DOUBLE PRECISION D
      CALL SUB(%VAL(I), %VAL(K), %REF(C), %REF(R))
      CALL SUB(%DESCR(I), %DESCR(R), %DESCR(D), %DESCR(K))
      CALL SUB(%DESCR(C), %DESCR(C(2:3)), %DESCR(C // 'X'))
      CALL SUB(%LOC(R))
      END
