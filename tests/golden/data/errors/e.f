C     Faulty DATA statements: each is reported and skipped. The values
C     that change when converted only warn.
      SUBROUTINE ERRS(ARG)
      INTEGER*2 I2
      CHARACTER*4 C
      COMPLEX Z
      PARAMETER (N = 2)
      DATA ARG /1.0/
      DATA N /1/
      DATA I1 /1/, I1 /2/
      DATA I3, I4 /1/
      DATA I5 /1, 2/
      DATA I6 /0*1/
      DATA I7 /3*1/
      DATA I8, I9 /3*1/
      DATA X1 /'A'/
      DATA Z /1.0/
      DATA J1 /Y/
      DATA J2 /Z'1F'/
      DATA C /-'AB'/
      DATA /1/
      DATA J3 = /1/
      DATA J4, J5 /1 'A'/
      DATA X2 /1.0Q0/
      DATA K /3.7/, I2 /-70000/, X3 /7/
      END
