// src/expr/parse_internal.h - what the parser's files share: the token buffer, the nesting
// guard, the operand tests and the primaries made in one file and used in another.
#pragma once

#include "expr/parser.h"
#include "input/token.h"

// Text of the token the parser read last; valid until its next read.
extern char xp_tok[TOKEN_BUF_SIZE];

// One more level of nesting; past XP_MAX_NEST a limit error ends the run.
struct nest_guard {
    nest_guard();
    ~nest_guard();
    nest_guard(const nest_guard &) = delete;
    nest_guard &operator=(const nest_guard &) = delete;
};

// Token helpers.
int read_token();            // next token into xp_tok
void unread_token(int cls);  // pushes back the token in xp_tok
bool accept(int cls);        // consumes the next token when it is of that class
void skip_token();           // consumes the next token

// Operand tests. A whole array is never an acceptable operator operand.
bool loose_typing();                     // -FX=l
bool whole(const xnode *n);
bool arith_operand(const xnode *n);      // arithmetic type (lowest arithmetic code to 14)
bool int_operand(const xnode *n);        // integer type (lowest arithmetic code to 9)
bool logical_operand(const xnode *n);    // 2 to 5, or to 9 with loose typing
bool real_type(int type);                // 10 to 12
xnode *strip_parens(xnode *n);

// Constants (parse_const.cpp): the constant of class `cls` whose text is in xp_tok.
bool is_constant_token(int cls);
xnode *const_primary(int cls);
// After '(': a complex constant, or none with every token read pushed back.
xnode *complex_const();

// Names (parse_names.cpp): the primary of the name in xp_tok; a bare name or label argument.
xnode *name_primary();
xnode *parse_argname(symbol *callee);
