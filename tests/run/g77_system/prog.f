C     g77 intrinsics of the Bessel family and of the clocks, the date,
C     the process and its files: function forms here, subroutine forms
C     in SUBFRM (one routine cannot use a name both ways). What depends
C     on the time or the host is tested for its properties only.
      PROGRAM G77SYS
      REAL TA(2), T1, T3, X
      DOUBLE PRECISION D
      INTEGER ST, K, IT
      LOGICAL OK
      CHARACTER*24 S
      CHARACTER*30 S3
      COMMON /TIMES/ T1, T3, TA
      X = 2.5
      D = 2.5D0
      WRITE (*, '(1X,4F10.6)') BESJN(2, X), BESYN(2, X),
     1   BESJN(0, 1.0), BESYN(1, 1.0)
      WRITE (*, '(1X,3F16.12)') DBESJN(3, D), DBESYN(3, D), BESJN(3, D)
C     ETIME and DTIME: the parts add up, and time does not go back.
      T1 = ETIME(TA)
      OK = ABS(T1 - (TA(1) + TA(2))) .LE. 1E-5
      K = 0
      DO 10 I = 1, 3000000
         K = K + MOD(I, 7)
   10 CONTINUE
      T3 = DTIME(TA)
      OK = OK .AND. T3 .GE. 0 .AND. TA(1) .GE. 0 .AND. K .GT. 0
      WRITE (*, '(1X,A,L2)') 'ETIME/DTIME', OK
C     FDATE() and CTIME(t): 24 characters, CTIME of the present as FDATE.
      S3 = FDATE()
      IT = TIME()
      S = CTIME(IT)
      OK = S3(25:30) .EQ. ' ' .AND. S(24:24) .NE. ' ' .AND.
     1   S(14:14) .EQ. ':' .AND.
     2   (S(1:19) .EQ. S3(1:19) .OR. S(20:24) .EQ. S3(20:24))
      WRITE (*, '(1X,A,L2,I3)') 'FDATE()/CTIME()', OK,
     1   LEN_TRIM(CTIME(0) // 'X')
      OK = GETPID() .GT. 0 .AND. GETUID() .GE. 0 .AND. GETGID() .GE. 0
      WRITE (*, '(1X,A,L2)') 'GETPID', OK
      OPEN (8, FILE = 'g77sys.tmp', STATUS = 'UNKNOWN')
      WRITE (8, '(A)') 'X'
      CLOSE (8)
      WRITE (*, '(1X,A,2I3)') 'ACCESS', ACCESS('g77sys.tmp', 'r'),
     1   MIN(ACCESS('no such file', ' '), 1)
      ST = RENAME('g77sys.tmp', 'g77sys.tm2')
      WRITE (*, '(1X,A,I3,I3)') 'RENAME', ST,
     1   MIN(ACCESS('g77sys.tmp', ' '), 1)
      ST = UNLINK('g77sys.tm2')
      WRITE (*, '(1X,A,2I3)') 'UNLINK', ST, MIN(UNLINK('g77sys.tm2'), 1)
      WRITE (*, '(1X,A,2I3)') 'CHDIR', MIN(CHDIR('/no/such/dir'), 1),
     1   CHDIR('.')
      CALL SUBFRM
      END

      SUBROUTINE SUBFRM
      REAL TA(2), TB(2), T1, T2, T3
      CHARACTER*24 S, S2
      CHARACTER*300 DIR
      CHARACTER*64 HOST
      INTEGER IV(9), IW(9), IT, ST
      LOGICAL OK
      COMMON /TIMES/ T1, T3, TA
      CALL ETIME(TB, T2)
      OK = T2 .GE. T1 .AND. TB(1) .GE. TA(1)
      CALL DTIME(TB, T2)
      OK = OK .AND. T2 .GE. 0 .AND. ABS(T2 - (TB(1) + TB(2))) .LE. 1E-5
      WRITE (*, '(1X,A,L2)') 'CALL ETIME/DTIME', OK
C     FDATE and CTIME: 24 characters in the form of C's ctime, and CTIME
C     of the present the same as FDATE (unless a second passes between).
      CALL FDATE(S)
      IT = TIME()
      CALL CTIME(IT, S2)
      OK = S(24:24) .NE. ' ' .AND. S(4:4) .EQ. ' ' .AND. S(20:20) .EQ.
     1   ' ' .AND. S(14:14) .EQ. ':' .AND. (S(1:19) .EQ. S2(1:19) .OR.
     2   S(20:24) .EQ. S2(20:24))
      WRITE (*, '(1X,A,L2)') 'FDATE/CTIME', OK
      CALL GMTIME(86400 * 365 + 3661, IV)
      WRITE (*, '(1X,9I5)') IV
      CALL LTIME(IT, IW)
      OK = IW(6) .GE. 100 .AND. IW(5) .GE. 0 .AND. IW(5) .LE. 11
      CALL IDATE(IV)
      OK = OK .AND. IV(1) .GE. 1 .AND. IV(1) .LE. 31 .AND. IV(2) .GE. 1
     1   .AND. IV(2) .LE. 12 .AND. IV(3) .GE. 2000
      CALL ITIME(IV)
      OK = OK .AND. IV(1) .LE. 23 .AND. IV(2) .LE. 59 .AND.
     1   IV(3) .LE. 60
      WRITE (*, '(1X,A,L2)') 'LTIME/IDATE/ITIME', OK
      CALL HOSTNM(HOST, ST)
      OK = ST .EQ. 0 .AND. HOST .NE. ' '
      CALL GETCWD(DIR, ST)
      OK = OK .AND. ST .EQ. 0 .AND. DIR(1:1) .EQ. '/'
      WRITE (*, '(1X,A,L2)') 'CALL HOSTNM/GETCWD', OK
      OPEN (8, FILE = 'g77sub.tmp', STATUS = 'UNKNOWN')
      CLOSE (8)
      CALL RENAME('g77sub.tmp', 'g77sub.tm2', ST)
      WRITE (*, '(1X,A,I3)') 'CALL RENAME', ST
      CALL UNLINK('g77sub.tm2', ST)
      WRITE (*, '(1X,A,I3)') 'CALL UNLINK', ST
      CALL UNLINK('g77sub.tm2')
      CALL CHDIR('/', ST)
      CALL GETCWD(DIR)
      WRITE (*, '(1X,A,I3,1X,A)') 'CALL CHDIR', ST, DIR(1:2)
      CALL SLEEP(0)
      END
