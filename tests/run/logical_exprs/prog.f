C     LOGICAL assignments: the logical operators, comparisons of mixed
C     types, and LOGICAL*1 and *2 targets, called from main.c (which
C     prints the results until PRINT translates).
      SUBROUTINE LOGS(A, B, I, J, X, D, L1, L2, L3, L4, L5, L6, L7, L8,
     1                S1, S2)
      LOGICAL A, B, L1, L2, L3, L4, L5, L6, L7, L8
      LOGICAL*1 S1
      LOGICAL*2 S2
      INTEGER I, J
      REAL X
      DOUBLE PRECISION D
      L1 = A .AND. B
      L2 = A .OR. B
      L3 = .NOT. A
      L4 = A .EQV. B
      L5 = A .NEQV. B
      L6 = I .LT. J .AND. X .GE. 1.5
      L7 = I .EQ. J .OR. .NOT. (X .NE. D)
      L8 = A .AND. B .OR. .NOT. A .AND. I + 1 .GT. J * 2
      S1 = X .LE. I
      S2 = .NOT. L6 .EQV. S1
      END
