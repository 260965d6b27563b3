C     IBM VS: the member name in parentheses names the file (its tokens
C     joined); without the closing parenthesis the statement is an error.
      SUBROUTINE S
      INCLUDE (DEFS)
      K = NM
      END
