C     The g77 intrinsics of the Bessel family, the clocks, the date and
C     the process: BESJN of a DOUBLE PRECISION X is DBESJN, ETIME takes
C     its array by address, FDATE and CTIME give 24 characters.
      PROGRAM G77
      REAL TA(2), T, X
      DOUBLE PRECISION D
      CHARACTER*30 S
      INTEGER IT, ST
      T = BESJN(2, X) + BESYN(1, X) + ETIME(TA) + DTIME(TA)
      D = BESJN(2, D) + DBESYN(3, D)
      S = FDATE()
      IT = TIME()
      S = CTIME(IT) // FDATE()
      IF (ACCESS(S, 'rw') .NE. 0) IT = GETPID() + GETUID()
      ST = RENAME('A', S) + UNLINK(S) + CHDIR(S)
      CALL SUBS(S)
      END
      SUBROUTINE SUBS(S)
      CHARACTER*(*) S
      REAL TA(2), T
      INTEGER IV(9)
      CALL ETIME(TA, T)
      CALL DTIME(TA, T)
      CALL FDATE(S)
      CALL CTIME(0, S)
      CALL LTIME(0, IV)
      CALL GMTIME(0, IV)
      CALL IDATE(IV)
      CALL ITIME(IV(4))
      CALL HOSTNM(S)
      CALL GETCWD(S, IV(1))
      CALL SLEEP(1)
      CALL CHDIR(S)
      CALL RENAME(S, 'B', IV(2))
      CALL UNLINK(S)
      CALL ABORT
      END
