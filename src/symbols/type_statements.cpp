// src/symbols/type_statements.cpp - the FORTRAN 77 type statement (BYTE, CHARACTER, COMPLEX,
// DOUBLE COMPLEX, DOUBLE PRECISION, INTEGER, LOGICAL, REAL) and what both statement forms share:
// the name reader, giving a name its type, and initial values registered as DATA.
#include <cctype>

#include "diag/diag.h"
#include "options/settings.h"
#include "input/token.h"
#include "symbols/arrays.h"
#include "symbols/decl_links.h"
#include "symbols/type_parse.h"
#include "symbols/typestmt.h"

[[noreturn]] static void not_a_name(int t, const char *tok)
{
    // Token classes below 256, except TK_INT and TK_LITLINE, are single characters and are
    // reported by the character. Every other class is reported by its token text.
    bool single = t < 256 && t != TK_INT && t != TK_LITLINE;
    if (single && isprint(t)) errorf("expecting name, not %c\n", t);
    if (single) errorf("expecting name, not ASCII %c\n", t);
    errorf("expecting name, not %s\n", tok);
}

symbol *decl_name()
{
    char tok[TOKEN_BUF_SIZE];
    int t = next_token(tok);
    // The end of statement is pushed back so that the caller's statement end still finds it. End
    // of file is not pushed back.
    if (t == TK_EOS) push_token(t, tok);
    if (t == TK_EOS || t == TK_EOF) return nullptr;
    if (t != TK_NAME) not_a_name(t, tok);
    symbol *s = lookup(tok);
    // An existing entry is reused, so a name already seen keeps its class and attributes.
    return s ? s : enter(tok);
}

int statement_type(int keyword, int length)
{
    int type = type_map(keyword, keyword == KW_CHARACTER ? 0 : length);
    check_dialect(keyword, type);
    return type;
}

void check_dialect(int keyword, int type)
{
    // Each extended type needs its own -FX letter: b for BYTE, q for quad, z for double complex.
    // The message names the spelling the source used, DOUBLE COMPLEX or COMPLEX*16.
    if (keyword == KW_BYTE && !opt_on(OPT_FX, 'b'))
        error_needing("BYTE type statement used", "BYTE");
    if (type == F_QUAD && !opt_on(OPT_FX, 'q'))
        error_needing("REAL*16 type statement used", "REAL*16");
    if (type == F_DCPLX && !opt_on(OPT_FX, 'z'))
        error_needing("COMPLEX*16 (or DOUBLE COMPLEX) type statement used",
                      keyword == KW_DCOMPLEX ? "DOUBLE COMPLEX" : "COMPLEX*16");
}

static void set_type(symbol *s, int type)
{
    // A generic name ignores the type. The same type given again only warns, and not at all for an
    // intrinsic. A different type is an error; for example, INTEGER X followed by REAL X.
    if (s->type == F_NONE) s->type = (uint8_t)type;
    else if (s->type == F_GENERIC) return;
    else if (s->type == type) {
        if (s->cls != CL_INTRIN) warn2("name previously typed");
    } else
        errorf("name, %s, previously typed with different type", s->name);
}

// A FUNCTION's entry-point name types its function-value variable; a SUBROUTINE's cannot be typed.
static void type_entry_value(const symbol *s)
{
    // Every entry point that matches the name is handled. A matching name outside a FUNCTION is an
    // error, since subroutine entries have no value to type.
    for (int i = 0; i < entry_count(); i++) {
        if (entry_symbol(i) != s) continue;
        if (!in_function()) error("name used in conflicting classification");
        if (symbol *v = entry_value(i)) {
            v->type = s->type;
            v->chrlen = s->chrlen;
            v->lenexpr = s->lenexpr;
        }
    }
}

void declare_type(symbol *s, int type, uint16_t chrlen, xnode *lenexpr)
{
    // A name whose length is CHRLEN_STRING keeps it. The length is stored before set_type and
    // char_storage run, so char_storage sees the new length.
    if (type == F_CHAR && s->chrlen != CHRLEN_STRING) {
        s->chrlen = chrlen;
        s->lenexpr = lenexpr;
    }
    set_type(s, type);
    char_storage(s);
    type_entry_value(s);
}

void begin_initial_value(symbol *s, int unit_kind)
{
    // The name must register as a DATA item and must then have data. OF_DATAINIT refuses a second
    // initial value for the same name.
    if (!data_register(s, unit_kind) || !sym_data(s)) internal_error("typestmt:dpini");
    dataobj *d = sym_data(s);
    if (d->oflags & OF_DATAINIT) error("variable/array has already been initialized");
    d->oflags |= OF_DATAINIT;
}

void end_decl_item(symbol *s)
{
    accept_token(',');
    attach_decl_comment(s);
}

// A length written after a name: a star length for CHARACTER, else a length specifier.
static int own_length(int keyword, xnode **expr)
{
    int n = keyword == KW_CHARACTER ? char_length() : length_spec(keyword);
    *expr = last_lenexpr;
    return n;
}

// type_stmt = keyword [len] name [len] [dims] [len] [/values/] { [','] name ... }
void typestmt(int keyword, int length, int unit_kind)
{
    // The statement's length expression is saved before any name's own length read overwrites
    // last_lenexpr.
    xnode *stmt_lenexpr = keyword == KW_CHARACTER ? last_lenexpr : nullptr;
    int stmt_type = statement_type(keyword, length);
    while (symbol *s = decl_name()) {
        ms_attributes(s);
        xnode *expr = nullptr;
        int own = own_length(keyword, &expr);
        // A length may sit before or after the bounds, as in C*4(3) or C(3)*4. It is read a second
        // time only when the first read found none.
        if (read_dims(s, 0) && !own) own = own_length(keyword, &expr);
        if (keyword == KW_CHARACTER)
            declare_type(s, F_CHAR, (uint16_t)(own ? own : length), own ? expr : stmt_lenexpr);
        else
            declare_type(s, own ? type_map(keyword, own) : stmt_type, 0, nullptr);
        // Slash-delimited initial values are accepted only under -FX=t.
        if (opt_on(OPT_FX, 't') && accept_token('/')) {
            begin_initial_value(s, unit_kind);
            data_slash_values(s);
        }
        end_decl_item(s);
    }
}
