C     Blanks mean nothing in fixed form, so a keyword may run straight
C     on into the name after it; a name that only begins like a keyword
C     and is assigned to stays a name.
      PROGRAMCOMPACT
      IMPLICITDOUBLEPRECISION(D)
      INTEGERI,J,K
      REALX,CALLX
      DOUBLEPRECISIONDX
      CHARACTER*4S
      CHARACTERT*3
      LOGICALL
      DIMENSIONA(3)
      COMMON/BLK/IC
      PARAMETER(N=2)
      EXTERNALSUB
      DATAA/1.,2.,3./
      K=0
      DO10I=1,3
         K=K+I
   10 CONTINUE
      DO20J=1,N
         K=K+J
   20 CONTINUE
      DO30I=1.5
      CALLX=2.5
      IFX=3
      GOTO40
      K=-1
   40 IF(K.GT.0)GOTO50
      K=-2
   50 S='A B'
      T='C D'
      L=.TRUE.
      DX=A(2)*2
      D=1.5
      IC=7
      ASSIGN60TOJ
      GOTOJ,(60)
   60 CALLSUB(S//T)
      IF(L)CALLSUB('IF')
      WRITE(*,70)K,DO30I,CALLX,IFX,DX,D,IC
   70 FORMAT(1X,I3,2F5.1,I3,2F5.1,I3)
      IF(L)THEN
         PRINT'(1X,A)','THEN'
      ELSEIF(K.EQ.0)THEN
         PRINT'(1X,A)','ELSE'
      ENDIF
      END
      SUBROUTINESUB(S)
      CHARACTER*(*)S
      PRINT'(1X,A)',S
      RETURN
      END
