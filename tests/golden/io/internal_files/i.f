C     Internal files: formatted transfers through Iwrt_seqbeg/Ird_seqbeg and INTERNAL_UNIT,
C     list-directed ones through lsprintf (bounded by the file's length) and sscanld. A
C     NUL-terminated variable gets its NUL back after the library filled it.
      SUBROUTINE I(F)
      CHARACTER*(*) F
      INTEGER N
      REAL X
      CHARACTER*12 S
      WRITE(S,'(I5)') N
      WRITE(S,*) N, X
      WRITE(F,*,ERR=10) N
      WRITE(F,'(F8.2)') X
      READ(S,*) N, X
      READ(S(3:7),'(I5)',END=10) N
      READ(F,*) N
   10 CONTINUE
      END
