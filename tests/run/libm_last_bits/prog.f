C     DOUBLE PRECISION EXP, ATAN, TAN and LOG to the last bit, as the host's C library gives
C     them: the 32-bit one differs there, so this case runs natively only (native_only).
      PROGRAM LIBM
      DOUBLE PRECISION X(4)
      INTEGER K
      DATA X /-6.6824340823166253D0, 0.7D0, 1.3D0, 123.456D0/
      DO 10 K = 1, 4
         WRITE (*, '(2D26.17)') EXP(X(K)), ATAN(X(K))
         WRITE (*, '(2D26.17)') TAN(X(K)), LOG(ABS(X(K)))
   10 CONTINUE
      END
