C     Whole dummy arrays (constant and adjustable bounds) in I/O lists, formatted and
C     unformatted; CHARACTER dummy arrays of variable size as internal files and as a FORMAT;
C     a FORMAT held in a numeric array (Hollerith DATA).
      PROGRAM IODA
      INTEGER K(4), F(3), G(2,2)
      REAL R(2,3)
      CHARACTER*6 LINES(3)
      CHARACTER*8 FMTS(2)
      DATA K /1, 2, 3, 4/
      DATA R /1.,2.,3.,4.,5.,6./
      DATA FMTS /'(1X,3I4', ')'/
      DATA F(1), F(2), F(3) / 4H(1X,, 4HI5) , 4H     /
      DATA G / 4H(1X,, 4H2I4,, 4H1X,A, 4H4)   /
      CALL SEED(K)
      CALL SHOW(K, 4)
      CALL SHOWR(R, 2, 3)
      CALL INTERN(LINES, 3)
      WRITE (*, '(1X,3A)') LINES
      CALL FMT(FMTS, 2)
      CALL UNF(K, 4)
      WRITE (*, F) 42
      WRITE (*, G) 1, 2, 'ABCD'
      CALL FMTI(F, 3)
      END
      SUBROUTINE SEED(ISEED)
      INTEGER ISEED(4)
      WRITE (*, 9999) ISEED
 9999 FORMAT (' seed=', 4(I4, ','))
      END
      SUBROUTINE SHOW(ISEED, N)
      INTEGER ISEED(N)
      WRITE (*, '(1X,4I3)') ISEED
      END
      SUBROUTINE SHOWR(A, M, N)
      REAL A(M, N)
      CHARACTER*40 T
      PRINT '(1X,6F5.1)', A
      WRITE (T, '(6F5.1)') A
      READ (T, '(6F5.1)') A
      PRINT '(1X,6F5.1)', A
      END
      SUBROUTINE INTERN(C, N)
      CHARACTER*(*) C(N)
      WRITE (C, '(I6)') 11, 22, 33
      READ (C, '(I6)') I, J, L
      WRITE (*, '(1X,I6)') I + J + L
      READ (C, *) I, J, L
      WRITE (*, '(1X,I6)') I * J * L
      END
      SUBROUTINE FMT(F, N)
      CHARACTER*(*) F(N)
      WRITE (*, F) 7, 8, 9
      END
      SUBROUTINE FMTI(IFMT, N)
      INTEGER IFMT(N)
      WRITE (6, IFMT) 77
      END
      SUBROUTINE UNF(K, N)
      INTEGER K(N), J(4)
      OPEN (9, FORM='UNFORMATTED', STATUS='SCRATCH')
      WRITE (9) K
      REWIND 9
      READ (9) J
      WRITE (*, '(1X,4I3)') J
      J(2) = 20
      REWIND 9
      WRITE (9) J
      REWIND 9
      READ (9) K
      WRITE (*, '(1X,4I3)') K
      CLOSE (9)
      END
