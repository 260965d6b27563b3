      SUBROUTINE H(I)
   10 IF (I) ,20,30
   20 IF (I) 10,20,
   30 CONTINUE
      END
