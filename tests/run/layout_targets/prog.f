C     Storage layouts the two targets share: EQUIVALENCE of INTEGER with REAL and of CHARACTER
C     with INTEGER, unformatted direct-access records, NAMELIST, Cray pointers and %LOC.
      PROGRAM LAYOUT
      INTEGER I, K(2), IR, J, M
      REAL R
      CHARACTER*8 C
      LOGICAL L
      EQUIVALENCE (I, R), (C, K)
      NAMELIST /NL/ J, L, R
      POINTER (P, M)
      R = 1.0
      PRINT '(Z8.8)', I
      K(1) = 1684234849
      K(2) = 1751606885
      PRINT '(A)', C
      OPEN (10, FILE='layout.dat', ACCESS='DIRECT', FORM='UNFORMATTED',
     &      RECL=12, STATUS='REPLACE')
      WRITE (10, REC=2) 7, 2.5, .TRUE.
      WRITE (10, REC=1) -3, -0.5, .FALSE.
      INQUIRE (10, RECL=IR)
      CLOSE (10)
      OPEN (10, FILE='layout.dat', ACCESS='DIRECT', FORM='UNFORMATTED',
     &      RECL=4)
      READ (10, REC=4) J
      READ (10, REC=5) R
      READ (10, REC=6) L
      PRINT '(2I6,F6.2,L2)', IR, J, R, L
      CLOSE (10, STATUS='DELETE')
      J = 42
      WRITE (*, NML=NL)
      P = %LOC(K)
      PRINT '(I11)', M
      P = P + 4
      PRINT '(I11)', M
      J = %LOC(K(2)) - %LOC(K(1))
      PRINT '(I3)', J
      END
