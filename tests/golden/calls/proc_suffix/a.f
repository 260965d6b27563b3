C     -CT=_: the trailing '_' reaches every procedure name, wherever it is first classified: the
C     routine's own name, CALL, a function reference and EXTERNAL; a dummy procedure keeps its name.
      PROGRAM P
      EXTERNAL BAR
      CALL FOO(1)
      X = F(2.0)
      CALL BAZ(BAR)
      END
      SUBROUTINE FOO(I)
      END
      SUBROUTINE BAZ(G)
      EXTERNAL G
      CALL G
      END
