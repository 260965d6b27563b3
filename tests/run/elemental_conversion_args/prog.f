C     A type conversion of a whole array passed to a subroutine converts every element.
      PROGRAM P
      INTEGER IA(3), IB(2,2)
      REAL RA(3)
      DOUBLE PRECISION DA(3)
      COMMON /C/ IC(2)
      DATA IA /1, 2, 3/, IB /4, 5, 6, 7/, RA /1.5, -2.5, 3.75/
      DATA DA /0.1D0, 1.9D0, -2.7D0/
      IC(1) = 8
      IC(2) = 9
      CALL SUMR('REAL', REAL(IA), 3)
      CALL SUMR('FLOAT', FLOAT(IB), 4)
      CALL SUMR('SNGL', SNGL(DA), 3)
      CALL SUMD('DBLE', DBLE(RA), 3)
      CALL SUMI('INT', INT(DA), 3)
      CALL SUMI('IFIX', IFIX(RA), 3)
      CALL TWO(REAL(IA), DBLE(IC), IA)
      END
      SUBROUTINE TWO(R, D, I)
      REAL R(3)
      DOUBLE PRECISION D(2)
      INTEGER I(3)
      WRITE (*, '(A,3F6.2,2F6.2,3I3)') 'TWO', R, D, I
      END
      SUBROUTINE SUMR(NAME, R, N)
      CHARACTER*(*) NAME
      REAL R(N)
      WRITE (*, '(A,4F8.3)') NAME, (R(K), K = 1, N)
      END
      SUBROUTINE SUMD(NAME, D, N)
      CHARACTER*(*) NAME
      DOUBLE PRECISION D(N)
      WRITE (*, '(A,3F12.8)') NAME, (D(K), K = 1, N)
      END
      SUBROUTINE SUMI(NAME, I, N)
      CHARACTER*(*) NAME
      INTEGER I(N)
      WRITE (*, '(A,3I4)') NAME, (I(K), K = 1, N)
      END
