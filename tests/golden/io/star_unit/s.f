C     The STAR_UNIT macro makes unit 6 the * unit, SPEC_UNIT makes unit 7 the special unit.
      PROGRAM S
      INTEGER N
      WRITE(6,*) N
      WRITE(6,'(I5)') N
      WRITE(7,*) N
      READ(7,'(I5)') N
      OPEN(6, FILE='x')
      END
