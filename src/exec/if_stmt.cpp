// src/exec/if_stmt.cpp - the condition lines of logical and block IF, ELSE IF, ELSE and END IF.
#include <cstring>

#include "diag/diag.h"
#include "exec/branches.h"
#include "expr/genexpr.h"
#include "expr/parser.h"
#include "input/token.h"
#include "options/settings.h"
#include "output/outbuf.h"
#include "stmt/braces.h"
#include "stmt/routine.h"

static char tok[TOKEN_BUF_SIZE];

void write_condition(const xnode *cond, outbuf *ob) {
    bool wrap = opt_on(OPT_CT, 't') && !xn_relational(cond->code);
    ob_puts(paren_open(), ob);
    if (wrap) ob_puts("IS_TRUE(", ob);
    genexpr(cond, 1, ob);
    if (wrap) ob_putc(')', ob);
    ob_puts(paren_close(), ob);
}

// "(" e ")" of IF and ELSE IF.
static xnode *parenthesized_condition() {
    if (next_token(tok) != '(') error("missing '(' in IF stmt");
    xnode *cond = parse_expr();
    if (!cond || next_token(tok) != ')') error("bad IF expr, or missing ')'");
    return cond;
}

static bool harris() { return opts.vendor == VND_HAR; }

// What follows the condition, read as a statement's first word is: without joining the words
// that follow (CALL SUB must not read as the name "callsub").
static int raw_peek() {
    set_blank_skipping(false);
    int next = peek_token();
    set_blank_skipping(true);
    return next;
}

int if_stmt() {
    xnode *cond = parenthesized_condition();
    int next = raw_peek();
    if (next == TK_INT || (harris() && next == ',')) {
        arith_if(cond);
        return 0;
    }
    if (next != TK_NAME && !(harris() && next == TK_EOS))
        error("expecting alpha or digit after IF stmt");
    newline_indent(0, Hold);
    ob_puts("if", Hold);
    write_condition(cond, Hold);
    return 1;
}

void close_before_else(int stmt_delta, outbuf *ob) {
    bool like_statement = opt_on(OPT_S, 'b') || opt_on(OPT_S, 'w');
    newline_indent(like_statement ? stmt_delta : stmt_delta + 1, ob);
    if (opt_on(OPT_S, 'w')) {
        ob_puts("} ", ob);
        return;
    }
    ob_puts("}\n", ob);
    newline_indent(stmt_delta, ob);
}

// The driver has taken the IF's level off the stack.
void else_line() {
    close_before_else(0, Hold);
    ob_puts("else", Hold);
    open_brace(Hold);
    end_statement();
}

// THEN after the condition. Blanks mean nothing, so a construct name that follows is read with
// it ("thenouter"): the name is put back.
static bool then_follows() {
    if (peek_token() != TK_NAME) return false;
    next_token(tok);
    if (strncmp(tok, "then", 4) != 0) {
        push_token(TK_NAME, tok);
        return false;
    }
    if (tok[4]) push_token(TK_NAME, tok + 4);
    return true;
}

// ELSE IF (e) THEN, the IF's level still on the stack; under -FOR=har THEN may be left out.
// The driver checks the construct name and ends the statement.
void elseif_line() {
    xnode *cond = parenthesized_condition();
    if (!then_follows() && !(harris() && peek_token() == TK_EOS))
        error("missing THEN after elseif");
    close_before_else(-1, Hold);
    ob_puts("else if", Hold);
    write_condition(cond, Hold);
    open_brace(Hold, -1);
}

void endif_line() {
    bool like_statement = opt_on(OPT_S, 'b') || opt_on(OPT_S, 'w');
    newline_indent(like_statement ? -1 : 0, Hold);
    ob_putc('}', Hold);
}
