      SUBROUTINE DTE
      TYPE VEC
         REAL X
      END TYPE
      TYPE BAD
         REAL, POINTER :: P
         LOGICAL L
         GOTO 10
         TYPE(NOPE) :: C
      END TYPE OTHER
      TYPE VEC
      END TYPE
      TYPE
      END TYPE
      TYPE(NOPE) X
      TYPE(VEC), SAVE :: Y
      TYPE(VEC X
      REAL Z
      TYPE(VEC) Z
      TYPE(VEC) V
      V%Q = 1.0
      V% = 2.0
   10 END
