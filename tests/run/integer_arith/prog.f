C     Integer arithmetic in every kind, with the powers, called from
C     main.c (which prints the results until PRINT translates).
      SUBROUTINE INTS(I, J, ISUM, IDIF, IPRD, IQUO, INEG, IMIX)
      INTEGER I, J, ISUM, IDIF, IPRD, IQUO, INEG, IMIX
      ISUM = I + J
      IDIF = I - J
      IPRD = I * J
      IQUO = I / J
      INEG = -I / J
      IMIX = I - J * 2 + I / 3 * J
      END

      SUBROUTINE KINDS(B, H, K, BSUM, HPRD, KBIG, KQUO)
      INTEGER*1 B, BSUM
      INTEGER*2 H, HPRD
      INTEGER*4 K
      INTEGER*8 KBIG, KQUO
      BSUM = B + B / 3
      HPRD = H * B - K
      KBIG = K
      KBIG = KBIG * 1000000 + H
      KQUO = KBIG / (-7)
      END

      SUBROUTINE IPOWS(I, N, P1, P2, P3, P4, P5)
      INTEGER I, N, P1, P2, P3, P4, P5
      P1 = I**N
      P2 = I**2
      P3 = 2**N
      P4 = I**(-N)
      P5 = -I**N
      END
