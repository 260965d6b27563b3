C     Blocks shared with b.f: the same layout, reordered members, another
C     size; projextd.c defines them all.
      PROGRAM P
      COMMON /SAME/ A, B
      COMMON /ORDER/ C, D
      COMMON /SIZE/ E(2)
      A = 1.
      C = 2.
      E(2) = 3.
      END
