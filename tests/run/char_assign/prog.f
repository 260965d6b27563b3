C     CHARACTER assignment: blank padding and truncation, substrings
C     and concatenations, into local (NUL-terminated) and dummy
C     (fixed-length) storage, called from main.c (which prints the
C     results until PRINT translates).
      SUBROUTINE CHARS(S4, S8, S1, T, U, N)
      CHARACTER*4 S4
      CHARACTER*8 S8
      CHARACTER*1 S1
      CHARACTER*(*) T, U
      INTEGER N
      CHARACTER*6 L6
      CHARACTER*2 L2
      CHARACTER*10 L10
      CHARACTER*1 L1
      L6 = 'AB'
      L2 = 'WXYZ'
      S4 = L6
      S8 = L2
      L6(3:4) = 'CD'
      T = L6
      L6(5:) = 'EFGH'
      L1 = L6(6:6)
      S1 = L1
      S8(2:5) = L6
      L10 = L6
      L10(N:N+1) = 'xy'
      L2 = L10(N:)
      L10(:2) = L2
      U = L10
      U(N:) = S8
      S4(2:N-1) = T
      END

      SUBROUTINE CATS(A, B, V, W)
      CHARACTER*(*) A, B, V, W
      CHARACTER*5 L5
      L5 = A // B
      V = L5 // A
      L5 = L5 // 'Q'
      W = L5
      W(2:) = B // L5(4:) // A
      END
