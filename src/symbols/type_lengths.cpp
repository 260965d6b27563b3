// src/symbols/type_lengths.cpp - the length and kind forms of type declarations: CHARACTER star
// lengths, the Fortran 90 LEN= and KIND= selectors, *n length specifiers, '::', and the
// bracketed MS attribute list after a name.
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <strings.h>

#include "diag/diag.h"
#include "options/settings.h"
#include "expr/xtree.h"
#include "input/token.h"
#include "symbols/arrays.h"
#include "symbols/typestmt.h"
#include "symbols/type_parse.h"

xnode *last_lenexpr;
bool length_spec_allowed;
bool runtime_length_allowed;

// The next token must be `want` (a single-character class), else the statement error `msg`.
void expect_token(int want, const char *msg)
{
    char tok[TOKEN_BUF_SIZE];
    if (next_token(tok) != want) error(msg);
}

// Reads the next token when it is of class `cls`; otherwise leaves it in the stream.
bool accept_token(int cls)
{
    char tok[TOKEN_BUF_SIZE];
    int t = next_token(tok);
    if (t == cls) return true;
    push_token(t, tok);
    return false;
}

// A length expression: parsed into the routine pool so that `lenexpr` outlives the statement.
static xnode *kept_expr(bool primary)
{
    xt_keep();
    xnode *e = primary ? parse_primary() : parse_expr();
    xt_stmt();
    return e;
}

// The length of a length expression; an integer expression of the subprogram's dummies and
// COMMON data, where runtime_length_allowed, gives an automatic CHARACTER length, marked
// CHRLEN_ASSUMED (last_lenexpr keeps the expression).
static int const_length(const xnode *e, const char *not_const_msg)
{
    if (runtime_length_allowed && e && typ_is_int(e->type) && !isconst(e, false)) return CHRLEN_ASSUMED;
    if (!e || !isconst(e, false) || !typ_is_int(e->type)) error(not_const_msg);
    int64_t v = eval_lexpr64(e);
    if (v < 1 || v > CHRLEN_MAX) error("invalid char length");
    return (int)v;
}

// char_length = '*' ( '(' '*' ')' | '(' expr ')' | ( integer | name ) [','] )
int char_length()
{
    char tok[TOKEN_BUF_SIZE];
    last_lenexpr = nullptr;
    if (!accept_token('*')) return 0;
    int t = next_token(tok);
    if (t == '(') {
        if (accept_token('*')) {
            expect_token(')', "missing ')'");
            return CHRLEN_ASSUMED;
        }
        xnode *e = kept_expr(false);
        expect_token(')', "missing ')'");
        last_lenexpr = e;
        return const_length(e, "expecting constant integer expr for char length");
    }
    int n;
    if (t == TK_INT) {
        long v = strtol(tok, nullptr, 10);
        if (v < 1 || v > CHRLEN_MAX) error("invalid char length");
        n = (int)v;
    } else {
        push_token(t, tok);
        if (t != TK_NAME) error("expecting constant integer expr for char length");
        last_lenexpr = kept_expr(true);
        n = const_length(last_lenexpr, "expecting constant integer expr for char length");
    }
    accept_token(',');
    return n;
}

// char_length90 = '(' [ LEN '=' ] ( '*' | expr ) ')' | char_length
int char_length90()
{
    char tok[TOKEN_BUF_SIZE];
    last_lenexpr = nullptr;
    if (peek_token() == '*') return char_length();
    if (!accept_token('(')) return 0;
    int t = next_token(tok);
    if (t == TK_NAME) {
        bool is_len = strcasecmp(tok, "len") == 0;
        char name[TOKEN_BUF_SIZE];
        strcpy(name, tok);
        int after = next_token(tok);
        if (is_len && after != '=') error("expecting '=' following LEN");
        if (!is_len && after == '=') errorf("expecting LEN, not: %s", name);
        if (!is_len) {
            push_token(after, tok);
            push_token(TK_NAME, name);
        }
    } else {
        push_token(t, tok);
    }
    if (accept_token('*')) {
        expect_token(')', "missing ')'");
        return CHRLEN_ASSUMED;
    }
    xnode *e = kept_expr(false);
    expect_token(')', "missing ')'");
    if (!e || !xn_literal(e->code)) last_lenexpr = e;
    return const_length(e, "expecting const scalar integer expr for char length");
}

// A '*' and length that are not read as a length specification: whoever reads on refuses the
// '*', and the note names the options the form needs.
static void note_length_refused(int keyword)
{
    char star[TOKEN_BUF_SIZE], tok[TOKEN_BUF_SIZE];
    if (peek_token() != '*') return;
    next_token(star);
    int t = next_token(tok);
    if (t == TK_INT) note_options_needed(type_keyword_spelling(keyword) + "*" + tok);
    push_token(t, tok);
    push_token('*', star);
}

// length_spec = '*' integer, with -FX=s or in a macro file
int length_spec(int keyword)
{
    char tok[TOKEN_BUF_SIZE];
    if (!opt_on(OPT_FX, 's') && !length_spec_allowed) {
        note_length_refused(keyword);
        return 0;
    }
    if (!accept_token('*')) return 0;
    if (next_token(tok) != TK_INT) error("expecting digit for length specifier");
    long n = strtol(tok, nullptr, 10);
    if (n <= 0) error("invalid length specifier");
    return n > INT16_MAX ? INT16_MAX : (int)n;  // beyond every mapping either way
}

// kind_selector = '(' [ KIND '=' ] integer ')'
int kind_selector(int keyword)
{
    char tok[TOKEN_BUF_SIZE];
    expect_token('(', "missing '('");
    int t = next_token(tok);
    if (t == TK_NAME) {
        if (strcasecmp(tok, "kind") != 0) errorf("expecting KIND, not: %s", tok);
        expect_token('=', "expecting '=' following KIND");
        t = next_token(tok);
    }
    if (t != TK_INT) error("expecting DIGIT for f90 KIND");
    long kind = strtol(tok, nullptr, 10);
    expect_token(')', "missing ')'");
    return type_map_kind(keyword, kind > 64 ? -1 : (int)kind);
}

bool double_colon()
{
    if (!accept_token(':')) return false;
    expect_token(':', "expecting second ':' in Fortran-90 :: set");
    return true;
}

// The allocatable mark of a name: a data object reached through its descriptor.
void make_allocatable(symbol *s)
{
    if (s->cls == CL_NONE) s->cls = CL_DATA;
    if (!s->obj && s->cls <= CL_VAR) s->obj = new_dataobj();
    if (dataobj *d = sym_data(s)) d->oflags |= OF_ALLOCATABLE;
    s->flags |= SF_BYADDR;
    descriptor_access(s);
}

// MS: ms_attributes = '[' name { [','] name } ']'
void ms_attributes(symbol *s)
{
    char tok[TOKEN_BUF_SIZE];
    if (opts.vendor != VND_MS || !accept_token('[')) return;
    for (;;) {
        int t = next_token(tok);
        if (t == ']') return;
        if (t == TK_EOS || t == TK_EOF) error("missing ']' in MS-F77 attribute list");
        if (t == ',') continue;
        if (t != TK_NAME) warn2("unexpected characters in MS-F77 attribute list");
        else if (strcasecmp(tok, "allocatable") == 0) make_allocatable(s);
        else warn2f("ignoring MS F77 attribute: %s", tok);
    }
}
