// src/exec/assign_label.cpp - the ASSIGN statement: a label value stored in an integer variable.
#include <cctype>

#include "diag/diag.h"
#include "exec/branches.h"
#include "input/token.h"
#include "output/outbuf.h"
#include "stmt/routine.h"

// X3.9-1978 10.3: ASSIGN s TO i. Blanks mean nothing, so "TO K" reads as the name "tok": the
// two letters of TO are read as characters.
void assign_stmt_label() {
    char tok[TOKEN_BUF_SIZE];
    if (next_token(tok) != TK_INT) error("missing ASSIGN stmt label");
    long label = label_ref(tok);
    if (tolower(next_char()) != 't' || tolower(next_char()) != 'o') error("missing ASSIGN stmt TO");
    if (next_token(tok) != TK_NAME) error("missing ASSIGN stmt integer variable");
    symbol *var = assign_record(tok, label);
    newline_indent(0, Hold);
    emit_name(var, Hold);
    emit_spaced("=", Hold);
    ob_puts(strf("%ld;", label).c_str(), Hold);
    end_statement();
}
