      SUBROUTINE E(K, X, L, C)
      LOGICAL L
      CHARACTER*4 C
      SELECT CASE (X)
      END SELECT
      SELECT CASE (K)
      CASE ('A')
      CASE (K)
      CASE (1
      CASE (2)
      CASE 3
      END SELECT
      SELECT CASE (L)
      CASE (.TRUE.:)
      END SELECT
      SELECT CASE (C)
      CASE (1)
      END SELECT
      SELECT CASE K
      CASE (1)
      END SELECT
      END
