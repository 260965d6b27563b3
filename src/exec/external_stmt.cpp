// src/exec/external_stmt.cpp - EXTERNAL: names of procedures passed as arguments or called.
#include "diag/diag.h"
#include "exec/calls.h"
#include "expr/expr_links.h"
#include "input/token.h"
#include "symbols/arrays.h"
#include "symbols/decl_links.h"
#include "symbols/typestmt.h"

void make_procedure(symbol *s) {
    if (s->cls == CL_NONE) {
        drop_dataobj(s);   // a procedure's obj is its prototype record
        s->cls = CL_PROC;
        proc_suffix(s);
    }
    if (s->cls != CL_PROC) error("name used in conflicting classification");
}

void external_name(symbol *s) {
    make_procedure(s);
    if ((s->flags & SF_DUMMY) && xlink.dummy_by_value(s))
        error("function in arg list can't be passed by value");
}

// X3.9-1978 8.7: EXTERNAL proc [,proc]...; the commas may be left out.
void external_stmt() {
    char tok[TOKEN_BUF_SIZE];
    while (symbol *s = decl_name()) {
        ms_attributes(s);
        external_name(s);
        if (peek_token() == ',') next_token(tok);
    }
}
