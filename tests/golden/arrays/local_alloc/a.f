C     -ALLOC=1: locals of 1024 bytes or more live on the heap.
      SUBROUTINE ONE
      REAL BIG(300), SMALL(10)
      RETURN
      END
      SUBROUTINE TWO
      DOUBLE PRECISION W(200, 2)
      CHARACTER*1100 TEXT
      INTEGER LIST(256)
      END
