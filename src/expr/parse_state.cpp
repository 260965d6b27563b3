// src/expr/parse_state.cpp - the parser's shared state, token helpers and operand tests.
#include "diag/diag.h"
#include "options/settings.h"
#include "expr/parse_internal.h"

// Holds the parser's shared state and the current token text, a guard that counts nesting, token
// read, push-back and skip helpers, and the operand type tests used at each operator. nest_guard
// objects raise xparse.depth on construction and lower it on destruction.
parse_state xparse;
char xp_tok[TOKEN_BUF_SIZE];

nest_guard::nest_guard()
{
    if (++xparse.depth > XP_MAX_NEST) {
        // Depth is reset before the error so that a later statement starts at zero; the
        // destructor's check keeps it from going below zero.
        xparse.depth = 0;
        limit_error_at("expression nested too deeply");
    }
}

nest_guard::~nest_guard()
{
    if (xparse.depth > 0) xparse.depth--;
}

int read_token() { return next_token(xp_tok); }
void unread_token(int cls) { push_token(cls, xp_tok); }

void skip_token()
{
    // Reads into a scratch buffer so that xp_tok keeps the text of the token read last.
    char scratch[TOKEN_BUF_SIZE];
    next_token(scratch);
}

bool accept(int cls)
{
    if (peek_token() != cls) return false;
    skip_token();
    return true;
}

bool loose_typing() { return opt_on(OPT_FX, 'l'); }
bool whole(const xnode *n) { return n && (n->xflags & XF_WHOLE); }
bool real_type(int type) { return type >= F_REAL && type <= F_QUAD; }

bool arith_operand(const xnode *n)
{
    return n && !whole(n) && n->type >= typ_lowest_int() && n->type <= F_DCPLX;
}

bool int_operand(const xnode *n)
{
    return n && !whole(n) && n->type >= typ_lowest_int() && n->type <= F_INT8;
}

bool logical_operand(const xnode *n)
{
    // With the 'l' flag of OPT_FX on, integer types up to F_INT8 also pass as logical operands.
    return n && !whole(n) && n->type >= F_LOG1 && n->type <= (loose_typing() ? F_INT8 : F_LOG8);
}

xnode *strip_parens(xnode *n)
{
    while (n && n->code == XN_PAREN && n->right) n = n->right;
    return n;
}
