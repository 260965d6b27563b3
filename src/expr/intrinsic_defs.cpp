// src/expr/intrinsic_defs.cpp - the intrinsic-function table's set-up. The table itself comes
// with intrinsic function translation; until then an intrnsdef statement is read and dropped.
#include "expr/intrinsic_defs.h"

#include "input/token.h"

void intr_init() {}

void intrnsdef_stmt() {
    char text[TOKEN_BUF_SIZE];
    for (int t = next_token(text); t != TK_EOS && t != TK_EOF; t = next_token(text)) {
    }
}
