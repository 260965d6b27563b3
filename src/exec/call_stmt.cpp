// src/exec/call_stmt.cpp - the CALL statement.
#include <cstring>

#include "diag/diag.h"
#include "exec/branches.h"
#include "exec/calls.h"
#include "expr/expr_links.h"
#include "expr/genexpr.h"
#include "expr/intrinsic.h"
#include "expr/parser.h"
#include "input/token.h"
#include "options/settings.h"
#include "output/outbuf.h"
#include "stmt/routine.h"

// The called name: a procedure, untyped names becoming subroutines.
static symbol *subroutine(const char *name) {
    symbol *s = lookup(name);
    if (!s) s = enter(name);
    make_procedure(s);
    if (s->type == F_NONE) s->type = F_SUBR;
    if (s->type != F_SUBR) {
        if (!opt_on(OPT_FX, 'c')) error("subroutine name was previously typed");
        warn2("CALLing FUNCTION!");
    }
    if (!(s->flags & SF_USED)) xlink.proto_use(s);
    s->flags |= SF_USED;
    return s;
}

// CALL _nulsub_ is dropped: the statement must end, and nothing is written.
static int null_call() {
    int c = peek_char();
    if (c != '\n' && c != ';' && c != TK_EOF)
        errorf("unexpected char(s) following statement: %c", c);
    return 1;
}

// The intrinsic subroutine a name calls: not when the routine knows the name otherwise (a dummy
// argument, EXTERNAL, a function).
static const intr_subroutine *intrinsic_subroutine(const char *name) {
    const symbol *s = lookup(name);
    if (s && s->cls != CL_NONE) return nullptr;
    const intr_subroutine *sub = intr_find_subroutine(name);
    if (!sub) intr_note_gated(name);
    return sub;
}

// CALL of an intrinsic subroutine: its library function, with the arguments left out passed
// as null addresses.
static int intrinsic_call(const intr_subroutine *sub) {
    xnode *args = parse_args(nullptr);
    const char *cname = intr_subroutine_cname(sub, args);
    args = intr_subroutine_args(sub, args);
    newline_indent(0, Hold);
    ob_puts(cname, Hold);
    gen_arglist(args->code == XN_NOARGS ? nullptr : args, Hold);
    ob_putc(';', Hold);
    end_statement();
    return 0;
}

// X3.9-1978 15.6: CALL sub [([a [,a]...])]
int call_stmt() {
    char tok[TOKEN_BUF_SIZE];
    if (next_token(tok) != TK_NAME) error("expecting subr name");
    if (strcmp(tok, "_nulsub_") == 0) return null_call();
    if (const intr_subroutine *sub = intrinsic_subroutine(tok)) return intrinsic_call(sub);
    symbol *s = subroutine(tok);
    altret_reset();
    xparse.elemental_ok = true;
    xnode *call = fnode(s, parse_args(s));
    xparse.elemental_ok = false;
    fill_elemental_args(call->right, Hold);
    bool altrets = altret_seen();
    if (altrets && s->type != F_SUBR)
        error("can't have alternate return from function called as subr");
    bool braces = altrets && logif_body();
    newline_indent(0, Hold);
    if (braces) ob_puts("{ ", Hold);
    altret_begin();
    genexpr(call, 1, Hold);
    ob_putc(';', Hold);
    end_statement();
    gen_altret_switch(Hold);
    if (braces) {
        newline_indent(0, Hold);
        ob_puts("}\n", Hold);
    }
    return 0;
}
