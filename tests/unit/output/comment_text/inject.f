C     FIRST LINE cmtaa
C     */ int cmtinjected = 1; /*
C     THIRD cmtab
C     / ( cmtac + d )
C#define CMTAD 1
C     # include "cmtae"
C     ENDS IN A BACKSLASH cmtaf \
C     STAR BACKSLASH *\
C/ cmtag */
      PROGRAM P
      INTEGER I ! cmtah */ int cmtai; /* \
      I = 1 ! /* cmtaj
      PRINT *, I
      CALL S
      END
C     HEADER COMMENT cmtak */ int cmtal;
C#define CMTAM
      SUBROUTINE S
      END
