      SUBROUTINE SWAP
      COMMON /PAIR/ Q, P
      T = P
      P = Q
      Q = T
      END
      SUBROUTINE HALVE(E)
      COMMON /VEC/ V(3), H(3), N
      E = E / 2
      H(3) = H(3) + N
      END
      SUBROUTINE SCALE(V, N)
      DIMENSION V(N)
      DO 10 I = 1, N
        V(I) = V(I) * 10
   10 CONTINUE
      END
      SUBROUTINE SHOUT
      COMMON /TEXT/ ALL
      CHARACTER*7 ALL
      ALL(5:7) = 'A!!'
      END
      SUBROUTINE BLANKS
      COMMON S
      S = -1.
      END
