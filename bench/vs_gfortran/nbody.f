C     bench/vs_gfortran/nbody.f - a particle kernel: positions, velocities, masses and forces
C     of 1000 bodies in COMMON blocks, pairwise softened gravity, leapfrog steps.
      PROGRAM NBODY
      INTEGER NMAX
      PARAMETER (NMAX = 1000)
      DOUBLE PRECISION X, Y, Z, VX, VY, VZ, FX, FY, FZ, PM
      COMMON /POS/ X(NMAX), Y(NMAX), Z(NMAX)
      COMMON /VEL/ VX(NMAX), VY(NMAX), VZ(NMAX)
      COMMON /FRC/ FX(NMAX), FY(NMAX), FZ(NMAX), PM(NMAX)
      INTEGER NP, NSTEP
      DOUBLE PRECISION DT, EPS2
      COMMON /PAR/ DT, EPS2, NP, NSTEP
      INTEGER ISTEP
      DOUBLE PRECISION E
      CALL SETUP
      DO 10 ISTEP = 1, NSTEP
        CALL FORCES
        CALL MOVE
   10 CONTINUE
      CALL ENERGY(E)
      WRITE (*, '(A, ES24.16)') ' N-body energy ', E
      WRITE (*, '(A, 3ES24.16)') ' N-body first ', X(1), Y(1), Z(1)
      END

      SUBROUTINE SETUP
      INTEGER NMAX
      PARAMETER (NMAX = 1000)
      DOUBLE PRECISION X, Y, Z, VX, VY, VZ, FX, FY, FZ, PM
      COMMON /POS/ X(NMAX), Y(NMAX), Z(NMAX)
      COMMON /VEL/ VX(NMAX), VY(NMAX), VZ(NMAX)
      COMMON /FRC/ FX(NMAX), FY(NMAX), FZ(NMAX), PM(NMAX)
      INTEGER NP, NSTEP
      DOUBLE PRECISION DT, EPS2
      COMMON /PAR/ DT, EPS2, NP, NSTEP
      INTEGER I
      NP = NMAX
      NSTEP = 60
      DT = 1.0D-3
      EPS2 = 1.0D-4
      DO 10 I = 1, NP
        X(I) = MOD(I * 17, 97) / 97.0D0
        Y(I) = MOD(I * 29, 89) / 89.0D0
        Z(I) = MOD(I * 41, 83) / 83.0D0
        VX(I) = 0.0D0
        VY(I) = 0.0D0
        VZ(I) = 0.0D0
        PM(I) = (1.0D0 + MOD(I, 5)) / NP
   10 CONTINUE
      END

      SUBROUTINE FORCES
      INTEGER NMAX
      PARAMETER (NMAX = 1000)
      DOUBLE PRECISION X, Y, Z, FX, FY, FZ, PM
      COMMON /POS/ X(NMAX), Y(NMAX), Z(NMAX)
      COMMON /FRC/ FX(NMAX), FY(NMAX), FZ(NMAX), PM(NMAX)
      INTEGER NP, NSTEP
      DOUBLE PRECISION DT, EPS2
      COMMON /PAR/ DT, EPS2, NP, NSTEP
      INTEGER I, J
      DOUBLE PRECISION DX, DY, DZ, R2, RINV, R3, AX, AY, AZ
      DO 20 I = 1, NP
        AX = 0.0D0
        AY = 0.0D0
        AZ = 0.0D0
        DO 10 J = 1, NP
          DX = X(J) - X(I)
          DY = Y(J) - Y(I)
          DZ = Z(J) - Z(I)
          R2 = DX**2 + DY**2 + DZ**2 + EPS2
          RINV = 1.0D0 / SQRT(R2)
          R3 = RINV**3
          AX = AX + PM(J) * DX * R3
          AY = AY + PM(J) * DY * R3
          AZ = AZ + PM(J) * DZ * R3
   10   CONTINUE
        FX(I) = AX
        FY(I) = AY
        FZ(I) = AZ
   20 CONTINUE
      END

      SUBROUTINE MOVE
      INTEGER NMAX
      PARAMETER (NMAX = 1000)
      DOUBLE PRECISION X, Y, Z, VX, VY, VZ, FX, FY, FZ, PM
      COMMON /POS/ X(NMAX), Y(NMAX), Z(NMAX)
      COMMON /VEL/ VX(NMAX), VY(NMAX), VZ(NMAX)
      COMMON /FRC/ FX(NMAX), FY(NMAX), FZ(NMAX), PM(NMAX)
      INTEGER NP, NSTEP
      DOUBLE PRECISION DT, EPS2
      COMMON /PAR/ DT, EPS2, NP, NSTEP
      INTEGER I
      DO 10 I = 1, NP
        VX(I) = VX(I) + DT * FX(I)
        VY(I) = VY(I) + DT * FY(I)
        VZ(I) = VZ(I) + DT * FZ(I)
        X(I) = X(I) + DT * VX(I)
        Y(I) = Y(I) + DT * VY(I)
        Z(I) = Z(I) + DT * VZ(I)
   10 CONTINUE
      END

      SUBROUTINE ENERGY(E)
      DOUBLE PRECISION E
      INTEGER NMAX
      PARAMETER (NMAX = 1000)
      DOUBLE PRECISION X, Y, Z, VX, VY, VZ, FX, FY, FZ, PM
      COMMON /POS/ X(NMAX), Y(NMAX), Z(NMAX)
      COMMON /VEL/ VX(NMAX), VY(NMAX), VZ(NMAX)
      COMMON /FRC/ FX(NMAX), FY(NMAX), FZ(NMAX), PM(NMAX)
      INTEGER NP, NSTEP
      DOUBLE PRECISION DT, EPS2
      COMMON /PAR/ DT, EPS2, NP, NSTEP
      INTEGER I, J
      E = 0.0D0
      DO 20 I = 1, NP
        E = E + 0.5D0 * PM(I) * (VX(I)**2 + VY(I)**2 + VZ(I)**2)
        DO 10 J = I + 1, NP
          E = E - PM(I) * PM(J) / SQRT((X(I) - X(J))**2 +
     &      (Y(I) - Y(J))**2 + (Z(I) - Z(J))**2 + EPS2)
   10   CONTINUE
   20 CONTINUE
      END
