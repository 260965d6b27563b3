C     DATA of COMPLEX and DOUBLE COMPLEX arrays of one to three
C     dimensions, whole, partial and by implied DO; COMPLEX in COMMON from
C     BLOCK DATA; CHARACTER 2-D arrays; values in type statements.
      PROGRAM CDATA
      COMPLEX C1(3), C2(2,2), C3(2,2,2), P2(2,3), Q2(2,2)
      DOUBLE COMPLEX Z2(2,2), Z3(2,1,2)
      CHARACTER*3 S2(2,2)
      COMPLEX T2(2,2) /(1.,-1.), (2.,-2.), (3.,-3.), (4.,-4.)/
      DOUBLE COMPLEX U2(2,2) /2*(1.5D0,0.5D0), 2*(2.5D0,-0.5D0)/
      COMPLEX CC(2,2)
      DOUBLE COMPLEX ZC(2,2)
      COMMON /CB/ CC, ZC
      DATA C1 / (1.,2.), (3.,4.), (5.,6.) /
      DATA C2 / (1.,2.), (3.,4.), (5.,6.), (7.,8.) /
      DATA C3 / 4*(1.,1.), (2.,2.), (3.,3.), 2*(4.,4.) /
      DATA P2(2,1), P2(1,3) / (9.,8.), (7.,6.) /
      DATA ((Q2(I,J), I = 1, 2), J = 1, 2) / (1.,0.), (0.,1.),
     &     (-1.,0.), (0.,-1.) /
      DATA Z2 / (1.D0,2.D0), (3.D0,4.D0), (5.D0,6.D0), (7.D0,8.D0) /
      DATA Z3 / (1.D0,-1.D0), (2.D0,-2.D0), (3.D0,-3.D0), (4.D0,-4.D0)/
      DATA S2 / 'AB', 'CDE', 'F', 'GHI' /
      WRITE (*, 1) C1
      WRITE (*, 1) C2(2,1), C2(1,2), C2(2,2)
      WRITE (*, 1) C3(1,1,2), C3(2,1,2), C3(1,2,2), C3(2,2,2)
      WRITE (*, 1) P2(2,1), P2(1,3)
      WRITE (*, 1) Q2
      WRITE (*, 1) Z2(2,1), Z2(1,2), Z2(2,2)
      WRITE (*, 1) Z3
      WRITE (*, 1) T2(2,1), T2(1,2)
      WRITE (*, 1) U2
      WRITE (*, 1) CC(2,1), CC(2,2), ZC(1,2), ZC(2,2)
      WRITE (*, '(4(1X,A))') S2(2,1), S2(1,2), S2(2,2), S2(1,1)
    1 FORMAT (4(1X,F5.1,F5.1))
      END
      BLOCK DATA CBINIT
      COMPLEX CC(2,2)
      DOUBLE COMPLEX ZC(2,2)
      COMMON /CB/ CC, ZC
      DATA CC / (1.,2.), (3.,4.), (5.,6.), (7.,8.) /
      DATA ZC / (1.D0,2.D0), (3.D0,4.D0), (5.D0,6.D0), (7.D0,8.D0) /
      END
