      FUNCTION C(S)
      CHARACTER*8 C
      CHARACTER*(*) S
      RETURN
      END
