      SUBROUTINE TELL(S)
      CHARACTER*(*) S
      WRITE (*, '(A)') S
      END
      SUBROUTINE TAKEI(I, A)
      INTEGER I, A(2)
      END
      SUBROUTINE CHECK(R, C, D)
      REAL R, D(2, 2)
      CHARACTER*4 C
      CALL TELL(R)
      CALL TELL(4HABCD)
      CALL TAKEI(C, D)
      CALL TAKEI(4HABCD, 8HABCDEFGH)
      CALL TAKEI(1)
      CALL LATER(R)
      END
      SUBROUTINE LATER(S)
      CHARACTER*(*) S
      END
