// src/exec/do_while.cpp - the heads of DO WHILE and of the Harris LOOP.
#include <string>

#include "diag/diag.h"
#include "exec/branches.h"
#include "exec/do_loops.h"
#include "expr/genexpr.h"
#include "expr/parser.h"
#include "input/token.h"
#include "output/outbuf.h"
#include "stmt/braces.h"
#include "stmt/routine.h"
#include "symbols/temps.h"

// DO [label [,]] WHILE (e): the driver has pushed the loop.
void dowhile_stmt() {
    char tok[TOKEN_BUF_SIZE];
    if (next_token(tok) != '(') error("missing '('");
    xnode *cond = parse_expr();
    if (!cond) error("missing DO WHILE expr");
    if (xn_has(cond, XF_WHOLE)) error("illegal use of array aggregate");
    if (cond->type == F_RECORD) error("illegal use of record aggregate");
    if (next_token(tok) != ')') error("bad do while expr, expecting ')'");
    newline_indent(-1, Hold);
    ob_puts("while", Hold);
    write_condition(cond, Hold);
    open_brace(Hold, -1);
    end_statement();
}

// Harris: LOOP [(e)], an endless loop or one that runs e times; the driver pushes it after.
void loop_stmt(outbuf *ob) {
    char tok[TOKEN_BUF_SIZE];
    xnode *count = nullptr;
    if (peek_token() != TK_EOS) {
        if (next_token(tok) == '(') count = parse_expr();
        if (!count || next_token(tok) != ')') error("missing or illegal LOOP iteration expr");
        if (typ_is_cplx(count->type)) error("illegal Complex LOOP iteration");
    }
    newline_indent(0, ob);
    if (count) {
        std::string c = cref(getlptmp(), 0);
        ob_puts(("for( " + c + "=").c_str(), ob);
        genexpr(count, 1, ob);
        ob_puts(("; " + c + " > 0; " + c + "-- )").c_str(), ob);
    } else {
        ob_puts("while( 1 )", ob);
    }
    open_brace(ob);
    end_statement();
}
