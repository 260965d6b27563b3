// src/exec/arith_if.cpp - the arithmetic IF: a switch on the sign of an expression.
#include <string>

#include "diag/diag.h"
#include "exec/branches.h"
#include "expr/genexpr.h"
#include "expr/xtree.h"
#include "input/token.h"
#include "options/settings.h"
#include "output/outbuf.h"
#include "stmt/routine.h"

// The sign macro of the run-time library by the expression's type.
static const char *sign_macro(int type) {
    if (type == F_REAL) return "SARITHIF(";
    if (type == F_DBL || type == F_QUAD) return "ARITHIF(";
    return "IARITHIF(";
}

// One of the three labels; 0 for a label left empty (-FOR=har: the first two before their
// comma, the third at the end of the statement).
static long branch_label(int position) {
    char tok[TOKEN_BUF_SIZE];
    int next = peek_token();
    if (next == TK_INT) {
        next_token(tok);
        return label_ref(tok);
    }
    bool empty = position < 2 ? next == ',' : next == TK_EOS;
    if (opts.vendor == VND_HAR && empty) return 0;
    error("missing label in arith-IF");
}

// X3.9-1978 11.4: IF (e) s1, s2, s3
void arith_if(const xnode *e) {
    if (e->type < typ_lowest_int() || e->type > F_QUAD)
        error("expecting integer or floating point expr for arith-if");
    long labels[3];
    for (int i = 0; i < 3; ++i) {
        char tok[TOKEN_BUF_SIZE];
        if (i > 0 && next_token(tok) != ',') error("expecting comma");
        labels[i] = branch_label(i);
    }
    switch_begin(Hold);
    ob_puts(sign_macro(e->type), Hold);
    genexpr(e, 1, Hold);
    ob_putc(')', Hold);
    switch_open(Hold);
    end_statement();
    static const char *const cases[] = {"case -1: goto ", "case  0: goto ", "case  1: goto "};
    for (int i = 0; i < 3; ++i)
        if (labels[i]) case_line(strf("%sL_%ld;", cases[i], labels[i]), Hold);
    switch_close(Hold);
}
