C     Header names: beside the primary source whatever directory the
C     INCLUDE names; a.inc and a.for both map to a.h, the second gets
C     a.h0; params.h would overwrite itself and gets params.h0; tab.inc is
C     renamed by incfname.tbl (not inc/deep/tab.inc, another file of
C     that name, which gets its own header); guards from identifier
C     characters only, unique in the run; a path that could end a C comment is defused.
C     With -NO=c the include files' comments stay out of the headers.
      PROGRAM P
      INCLUDE 'inc/deep/x.inc'
      INCLUDE 'a.inc'
      INCLUDE 'a.for'
      INCLUDE 'params.h'
      INCLUDE 'o*/y.inc'
      INCLUDE 'odd-name.v2.inc'
      INCLUDE 'tab.inc'
      INCLUDE 'inc/deep/tab.inc'
      PRINT *, NX + NA + NB + NP + NY + NO + NT
     &  + NT2
      END
