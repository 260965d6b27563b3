// src/expr/intrinsic_defs.cpp - intrnsdef statements of macro files: intrinsic functions that a
// project adds to the table, or specifics it adds to a built-in generic.
//
// intrnsdef = (generic | '-') ',' (specific | '-') ',' type [',' argtype [',' [count] [',' ctext]]]
// The record is made once the whole statement has been read.
#include <cstdlib>
#include <cstring>
#include <string>

#include "diag/diag.h"
#include "expr/intrinsic.h"
#include "input/token.h"
#include "symbols/typestmt.h"

namespace {

struct definition {
    std::string generic, name, cname;   // empty: none
    bool has_cname = false;
    int rtype = 0, atype = 0, nargs = 1;
};

// Lengths (REAL*8, CHARACTER*4) are read after the type keywords for as long as it lives.
struct lengths_allowed {
    bool saved = length_spec_allowed;
    lengths_allowed() { length_spec_allowed = true; }
    ~lengths_allowed() { length_spec_allowed = saved; }
    lengths_allowed(const lengths_allowed &) = delete;
    lengths_allowed &operator=(const lengths_allowed &) = delete;
};

char tok[TOKEN_BUF_SIZE];

int next() { return next_token(tok); }

bool at_end(int t)
{
    if (t == TK_EOS) push_token(t, tok);
    return t == TK_EOS || t == TK_EOF;
}

// The error `msg` at token `t`, which stays in the stream when it ends the statement.
[[noreturn]] void fail(int t, const char *msg = "unexpected character(s)")
{
    at_end(t);
    error(msg);
}

// A name, or '-' for none.
std::string name_or_dash()
{
    int t = next();
    if (t == TK_NAME) return tok;
    if (t != '-') fail(t);
    return "";
}

void expect_comma()
{
    int t = next();
    if (t != ',') fail(t, "expecting comma");
}

// type [*len]: the type code, or 0 when the next token is no type keyword.
int type_spec()
{
    int t = next();
    int keyword = t == TK_NAME ? type_keyword(tok) : 0;
    if (!keyword) {
        push_token(t, tok);
        return 0;
    }
    int length = keyword == KW_CHARACTER ? char_length() : length_spec(keyword);
    if (keyword == KW_CHARACTER && length == 0) length = 1;
    return type_map(keyword, length);
}

// After an item: ',' (true) or the end of the statement (false).
bool more()
{
    int t = next();
    if (at_end(t)) return false;
    if (t != ',') fail(t);
    return true;
}

// [',' argtype [',' [count] [',' ctext]]]
void optional_parts(definition &d)
{
    if (!(d.atype = type_spec())) error("unexpected character(s)");
    d.atype = typ_widen(d.atype);
    if (!more()) return;
    int t = next();
    if (t == TK_INT) {
        d.nargs = (int)(strtol(tok, nullptr, 10) & 0x7f);
        if (d.nargs > INTR_MAX_ARGS) limit_error_at("too many arguments");
        if (!more()) return;
        t = next();
    } else if (t != ',') {
        fail(t);
    } else {
        t = next();
    }
    if (t == TK_NAME) d.cname = tok;
    else if (t == TK_CHAR) d.cname = std::string(tok + 1, strlen(tok) > 1 ? strlen(tok) - 2 : 0);
    else fail(t);
    d.has_cname = true;
    if (more()) error("unexpected character(s)");
}

void skip_statement()
{
    for (int t = next(); !at_end(t);) t = next();
}

// The record, put in the specific names and at the head of its generic's list.
void define(const definition &d)
{
    if (d.name.empty() && !d.has_cname) error("missing either specific intrinsic or translation name");
    intr_generic *g = nullptr;
    if (!d.generic.empty() && !(g = intr_find_generic(d.generic.c_str()))) g = intr_new_generic(d.generic.c_str());
    intr_specific *s = intr_new_specific(d.name.empty() ? nullptr : d.name.c_str(),
                                         d.has_cname ? d.cname.c_str() : nullptr, d.rtype, d.atype, d.nargs, false);
    if (!g) return;
    if (g->first && g->first->nargs != s->nargs) error("no. of args differ for generic intrinsic");
    s->gnext = g->first;
    g->first = s;
}

}  // namespace

void intrnsdef_stmt()
{
    lengths_allowed lengths;
    definition d;
    d.generic = name_or_dash();
    expect_comma();
    d.name = name_or_dash();
    if (d.name.empty() && d.generic.empty()) error("either generic &/or specific name must be supplied");
    if (!d.name.empty() && intr_find_specific(d.name.c_str())) error("specific name already used");
    expect_comma();
    if (!(d.rtype = type_spec())) error("expecting specific intrinsic type");
    d.atype = typ_widen(d.rtype);
    int t = next();
    if (t == ',')
        optional_parts(d);
    else if (!at_end(t))
        skip_statement();   // anything else ends the definition
    define(d);
}
