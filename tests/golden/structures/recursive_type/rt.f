      SUBROUTINE A
      TYPE T
      INTEGER I
      END TYPE
      END

      SUBROUTINE B
      TYPE W
      TYPE(W) SELF
      INTEGER K
      END TYPE
      TYPE U
      TYPE(T) X
      END TYPE
      TYPE T
      TYPE(U) Y
      END TYPE
      TYPE(W) V
      END
