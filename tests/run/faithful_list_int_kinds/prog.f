C     List-directed output writes an integer value in its own kind: IABS and ABS of the most
C     negative INTEGER stay that value, beside the bit intrinsics at their edges.
      PROGRAM LSTINT
      INTEGER I, IM
      I = 12345
      IM = -2147483647-1
      WRITE(*,*) IABS(IM), ABS(IM), -IM, IABS(IM+1)
      WRITE(*,'(1X,3I12)') IABS(IM), ABS(IM), -IM
      WRITE(*,*) ISHFT(1,31), ISHFT(I,-3), ISHFTC(I,4,16), NOT(0)
      WRITE(*,*) IBSET(0,31), IBCLR(-1,31), IEOR(IM,-1)
      END
