C     Routine and COMMON names that the C library or the program's start-up code also use:
C     INIT with ENTRY points (its argument structure), RANDOM, FREE and a COMMON block ROUND.
      PROGRAM CLASH
      COMMON /ROUND/ SEED
      REAL FREE
      INTEGER N
      CALL INIT(5)
      CALL BUMP
      CALL GETN(N)
      WRITE (*,'(1X,I4)') N
      SEED = 0.25
      CALL RANDOM(3)
      WRITE (*,'(1X,F8.4)') FREE(2.0)
      END
      SUBROUTINE INIT(K)
      INTEGER K, M, N
      SAVE M
      M = K
      RETURN
      ENTRY BUMP
      M = M + 1
      RETURN
      ENTRY GETN(N)
      N = M
      END
      SUBROUTINE RANDOM(K)
      COMMON /ROUND/ SEED
      INTEGER K, I
      DO 10 I = 1, K
         SEED = MOD(SEED * 7.0 + 0.1, 1.0)
         WRITE (*,'(1X,F8.4)') SEED
   10 CONTINUE
      END
      REAL FUNCTION FREE(X)
      FREE = X * X + 1
      END
