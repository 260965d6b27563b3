      PROGRAM INCS
C     A structure and records in COMMON declared by an include file
C     that becomes a C header, used by two routines.
      INCLUDE 'pt.inc'
      P.X = 1.0
      P.NAME = 'origin'
      Q(2) = P
      CALL SUB
      WRITE (6, '(1X, 2F5.1, 1X, A)') P.X, P.Y, P.NAME
      WRITE (6, '(1X, 2F5.1, 1X, A)') Q(2).X, Q(2).Y, Q(2).NAME
      END
      SUBROUTINE SUB
      INCLUDE 'pt.inc'
      P.Y = P.X + 3.0
      Q(2).NAME(1:1) = 'O'
      END
