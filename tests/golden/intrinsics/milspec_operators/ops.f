C     -FX=m -OP=i: MOD of integers and the bit functions become C operators; ISHFT by a
C     negative literal shifts the unsigned value; other shift counts stay calls.
      SUBROUTINE OPS(I, J, N, X, Y)
      K = 2*MOD(I, J)
      X = MOD(X, Y)
      K = 2*IAND(I, J + 1) + IOR(I, J) + IEOR(I, 3)
      K = NOT(I) + ISHFT(I, 3) + ISHFT(I, -2)
      K = ISHFT(I, N) + IBITS(I, 2, 3) + ISHFTC(I, N, 8)
      L = BTEST(I, N)
      END
