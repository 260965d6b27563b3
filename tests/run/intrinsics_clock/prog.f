C     The clocks and the date: only facts that hold at any time are printed. DATE_AND_TIME with
C     arguments left out, and all four; CPU_TIME of REAL and DOUBLE PRECISION; SYSTEM_CLOCK;
C     SECOND and TIME.
      PROGRAM P
      CHARACTER*8 D
      CHARACTER*10 T
      CHARACTER*5 Z
      CHARACTER*12 LONGD
      INTEGER IV(8), Y, H, C1, C2, RATE, CMAX, I
      REAL T1, T2, S
      DOUBLE PRECISION DT
      CALL DATE_AND_TIME(D, T)
      READ (D, '(I4)') Y
      READ (T, '(I2)') H
      WRITE (*, '(2L2,A2)') Y .GT. 2020, H .LT. 24, T(7:7)
      CALL DATE_AND_TIME(D, T, Z, IV)
      WRITE (*, '(5L2)') IV(1) .GT. 2020, IV(2) .GE. 1 .AND. IV(2) .LE.
     &  12, IV(8) .GE. 0 .AND. IV(8) .LT. 1000, Z(1:1) .EQ. '+' .OR.
     &  Z(1:1) .EQ. '-', ABS(IV(4)) .LE. 14 * 60
      CALL DATE_AND_TIME(LONGD)
      WRITE (*, '(A4,A)') LONGD(9:12), '|'
      CALL CPU_TIME(T1)
      S = 0.0
      DO 10 I = 1, 100000
         S = S + SQRT(REAL(I))
   10 CONTINUE
      CALL CPU_TIME(T2)
      CALL CPU_TIME(DT)
      WRITE (*, '(3L2)') T1 .GE. 0.0, T2 .GE. T1, DT .GE. 0.0D0
      CALL SYSTEM_CLOCK(C1, RATE, CMAX)
      CALL SYSTEM_CLOCK(C2)
      WRITE (*, '(3L2)') RATE .GT. 0, CMAX .GT. 0, C1 .GE. 0
      WRITE (*, '(2L2)') SECOND() .GE. 0.0, TIME() .GT. 1600000000
      END
