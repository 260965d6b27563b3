// src/expr/intrinsic_stmt.cpp - the INTRINSIC statement: names declared as intrinsic functions,
// so that they may be passed as actual arguments. Nothing is written to the C output.
#include "diag/diag.h"
#include "expr/intrinsic.h"
#include "input/token.h"
#include "symbols/typestmt.h"

// X3.9-1978 8.8: one name of the list.
static void intrinsic_name(symbol *s)
{
    if (s->cls != CL_NONE) error("name used in conflicting classification");
    intr_generic *g = intr_find_generic(s->name);
    intr_specific *f = intr_find_specific(s->name);
    if (!g && !f) error("unknown specific intrinsic funct");
    if (g) {   // a name that is also a specific keeps its generic meaning
        intr_classify(s, g);
        s->type = F_GENERIC;
    } else {
        if (s->type != F_NONE && typ_widen(s->type) != f->rtype)
            error("specific intrinsic built-in type disagrees w/decl'd type");
        intr_classify(s, f);
        s->type = f->rtype;
    }
    if ((s->flags & SF_DUMMY) && !(s->flags & SF_BYADDR)) error("function in arg list can't be passed by value");
}

// INTRINSIC name [[,] name]...
void intrinsic_stmt()
{
    while (symbol *s = decl_name()) {
        intrinsic_name(s);
        char tok[TOKEN_BUF_SIZE];
        int t = next_token(tok);
        if (t != ',') push_token(t, tok);
    }
}
