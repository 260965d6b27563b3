C     Tables in clean C: DATA for arrays of two and three dimensions of
C     every type, long DATA lists kept as run-length tables (REAL,
C     COMPLEX, CHARACTER), a NAMELIST group with scalars, arrays and
C     bounds other than 1, and COMMON blocks given their first values by
C     a BLOCK DATA in another file (blk.f).
      PROGRAM TABLES
      COMMON /TAB/ IT(2,3), ZT(2,2), DT
      COMMON /CTX/ CT(2,2)
      INTEGER IT
      COMPLEX ZT
      DOUBLE PRECISION DT
      CHARACTER*4 CT
      INTEGER K, V(3), G(0:1,2)
      CHARACTER*5 S
      COMPLEX Z
      NAMELIST /NL/ K, V, G, S, Z
      CALL SHOW
      CALL SHOW
      WRITE (6, 100) IT, ZT, DT, CT
  100 FORMAT (6I3/4(2F5.1)/F6.2/4(1X,A))
      K = 0
      V(1) = 0
      V(2) = 0
      V(3) = 0
      G(0,1) = 0
      G(1,1) = 0
      G(0,2) = 0
      G(1,2) = 0
      S = ' '
      Z = (0.0, 0.0)
      OPEN (10, FILE='clean_tables.nml', STATUS='REPLACE')
      WRITE (10, '(A)') ' &NL K=5, V=1,2,3, G(1,2)=7, G(0,1)=-1,'
      WRITE (10, '(A)') '  S=''hi'', Z=(1.5,-2.0) /'
      CLOSE (10)
      OPEN (10, FILE='clean_tables.nml', STATUS='OLD')
      READ (10, NML=NL)
      CLOSE (10, STATUS='DELETE')
      WRITE (6, 200) K, V, G, S, Z
  200 FORMAT (I3, 3I3, 4I3, 1X, '[', A, ']', 2F6.1)
      END

      SUBROUTINE SHOW
      INTEGER IB(3,2), IC(2,2,2), I
      REAL RB(2,3), BIG(10,10)
      DOUBLE PRECISION DB(2,2)
      COMPLEX ZB(2,2), ZL(30)
      LOGICAL LB(2,2)
      CHARACTER*3 CB(2,2), CL(40)
      DATA IB /1, 2, 3, 4, 5, 6/
      DATA IC /4*7, 4*-8/
      DATA RB /0.5, 1.5, 2.5, 3.5, 4.5, 5.5/
      DATA DB /1.25D0, 2*-0.5D0, 3.0D0/
      DATA ZB /(1.0,2.0), (3.0,4.0), 2*(5.0,-6.0)/
      DATA LB /.TRUE., .FALSE., 2*.TRUE./
      DATA CB /'AB', 'CDE', 'F', 'GHI'/
      DATA BIG /60*1.5, 40*-2.0/
      DATA ZL /20*(1.0,-1.0), 10*(0.0,2.0)/
      DATA CL /25*'XY', 15*'Z'/
      WRITE (6, 100) IB, IC, RB, DB
  100 FORMAT (6I3, 8I3/6F5.1, 4F6.2)
      WRITE (6, 200) ZB, LB, CB
  200 FORMAT (8F5.1, 4L2, 4(1X,A))
      WRITE (6, 300) BIG(10,6), BIG(1,7), ZL(20), ZL(21), CL(25), CL(26)
  300 FORMAT (2F6.1, 4F5.1, 2(1X,A))
      IB(1,1) = IB(1,1) + 10
      BIG(1,1) = BIG(1,1) * 2.0
      WRITE (6, '(I4, F6.1)') IB(1,1), BIG(1,1)
      DO 10 I = 1, 2
         ZB(I,I) = ZB(I,I) + (1.0, 1.0)
   10 CONTINUE
      END
