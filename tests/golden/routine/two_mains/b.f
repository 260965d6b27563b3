      INTEGER I
      END
