C     CALL MVBITS (-FX=m): fields at both ends of the word, the sign bit, a whole word, an empty
C     field, the target also a source, and array elements.
      PROGRAM P
      INTEGER FROM(7), FP(7), LEN(7), TO(7), TP(7), K, I, A(2)
      DATA FROM / 1396, -1, 7, Z'80000000', -123456789, 255, 5 /
      DATA FP   / 5,    0,  0, 31,          0,          4,   0 /
      DATA LEN  / 5,    4,  3, 1,           32,         0,   3 /
      DATA TO   / 0,    0,  -1, 0,          42,         99,  -8 /
      DATA TP   / 5,    28, 29, 0,          0,          3,   1 /
      DO 10 K = 1, 7
         CALL MVBITS(FROM(K), FP(K), LEN(K), TO(K), TP(K))
         WRITE (*, '(I12,1X,Z8.8)') TO(K), TO(K)
   10 CONTINUE
      I = 11
      CALL MVBITS(I, 0, 2, I, 4)
      A(1) = 6
      A(2) = 1
      CALL MVBITS(A(1), 1, 2, A(2), 30)
      WRITE (*, '(2I12)') I, A(2)
      END
