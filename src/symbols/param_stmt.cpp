// src/symbols/param_stmt.cpp - the PARAMETER statement in its FORTRAN 77, unbounded (VAX) and
// Fortran 90 forms: each definition's name, value, type, C value text and numeric value.
#include <cstdlib>
#include <cstring>
#include <string>

#include "diag/diag.h"
#include "expr/chrexpr.h"
#include "expr/genexpr.h"
#include "expr/parser.h"
#include "input/token.h"
#include "options/settings.h"
#include "output/outbuf.h"
#include "symbols/arrays.h"
#include "symbols/decl_links.h"
#include "symbols/params.h"
#include "symbols/type_parse.h"

enum param_form { PF_PAREN, PF_UNBOUNDED, PF_F90 };

// -FX=o: a constant has the type its name has, declared or implicit, as in FORTRAN 77; the value
// is converted to it, a DOUBLE PRECISION value of a REAL name included.
static bool f77_typing() { return opt_on(OPT_FX, 'o'); }

// What the statement gives every definition.
struct param_stmt {
    param_form form;
    int type = 0;               // Fortran 90: the statement's type
    uint16_t chrlen = 0;        // and CHARACTER length
    xnode *lenexpr = nullptr;
};

// How the value text is made.
enum value_kind {
    VK_EXPR,    // the expression's C text
    VK_STRING,  // a CHARACTER constant: a C string literal of the constant's length
    VK_BYTE,    // INTEGER*1 from a character: the character constant
    VK_CHAR1,   // CHARACTER*1 from an integer: the one-character string of that code
};

// What a constant expression holds besides what the evaluator reads.
struct const_scan {
    bool intrinsic = false;  // an intrinsic call (-FX=f)
    bool opaque = false;     // a Hollerith or binary constant, a LEN: no numeric value
};

// ---- The definition's name ------------------------------------------------------------------------

static void become_parameter(symbol *s)
{
    drop_dataobj(s);
    param_rec *r = param_record(s->name);
    s->cls = CL_PARAM;
    s->flags &= ~SF_DECL;
    s->obj = r;
    set_cname(s, r->macro);
}

// name: returns the symbol and whether a statement had typed it.
static symbol *param_name(const param_stmt &st, bool &typed)
{
    char tok[TOKEN_BUF_SIZE];
    if (next_token(tok) != TK_NAME) error("missing parameter name");
    symbol *s = lookup(tok);
    if (!s) s = enter(tok);
    if (s->cls == CL_PARAM) errorf("parameter %s defined twice", s->name);
    if (s->cls != CL_NONE) errorf("parameter %s used in conflicting classification", s->name);
    if (s->flags & SF_DUMMY) errorf("parameter %s used as dummy argument", s->name);
    if (st.form == PF_F90) {
        if (s->type && s->type != st.type) errorf("parameter, (%s), previously typed differently", s->name);
        s->type = (uint8_t)st.type;
        if (st.type == F_CHAR) {
            s->chrlen = st.chrlen;
            s->lenexpr = st.lenexpr;
        }
    }
    typed = s->type != F_NONE;
    become_parameter(s);
    if (!typed && !opt_on(OPT_FX, 'p') && st.form != PF_UNBOUNDED) {
        implicit_type(s);
        typed = f77_typing();   // the implicit type holds as a declared one would
    }
    return s;
}

// ---- The value ----------------------------------------------------------------------------------

// Literals, named constants, operators over them and (checked by the caller) intrinsic calls
// with constant arguments.
static bool constant_tree(const xnode *t, const_scan &scan)
{
    if (!t) return false;
    switch (t->code) {
    case XN_HOLL: case XN_BIN:
        scan.opaque = true;
        return true;
    case XN_LEN:
        scan.opaque = true;
        return constant_tree(t->left, scan);
    case XN_INTRIN:
        scan.intrinsic = true;
        for (const xnode *c = t->right; c && c->code != XN_NOARGS; c = c->right)
            if (!constant_tree(c->left, scan)) return false;
        return true;
    case XN_MIN: case XN_MAX:
        return (!t->left || constant_tree(t->left, scan)) && (!t->right || constant_tree(t->right, scan));
    case XN_CONCAT:
        return constant_tree(t->left, scan) && constant_tree(t->right, scan);
    default:
        if (xn_binary(t)) return constant_tree(t->left, scan) && constant_tree(t->right, scan);
        if (xn_unary_skip(t)) return constant_tree(t->right, scan);
        return t->code != XN_SFARG && xn_constleaf(t->code);
    }
}

static const xnode *inside_parens(const xnode *t)
{
    while (t && t->code == XN_PAREN) t = t->right;
    return t;
}

// The characters of a CHARACTER constant expression: constants, CHARACTER constants of known
// value and their concatenations. False when the value is not known here.
static bool join_chars(const xnode *t, std::string &out)
{
    t = inside_parens(t);
    switch (t->code) {
    case XN_STR: out += t->text; return true;
    case XN_CONCAT: return join_chars(t->left, out) && join_chars(t->right, out);
    case XN_PARAM: {
        const param_rec *r = t->sym->type == F_CHAR ? (const param_rec *)t->sym->obj : nullptr;
        if (!r || !r->chars) return false;
        out += r->chars;
        return true;
    }
    default: return false;
    }
}

// Both integer, both logical, both REAL*4, both REAL*8, both complex or both CHARACTER.
static bool compatible(int a, int b)
{
    if (typ_is_int(a) && typ_is_int(b)) return true;
    if (typ_is_log(a) && typ_is_log(b)) return true;
    if (typ_is_cplx(a) && typ_is_cplx(b)) return true;
    return a == b;
}

static bool real_valued(int type) { return type == F_REAL || type == F_DBL; }

// A typed name keeps its type: the value is converted to it, or refused.
static value_kind declared_type(symbol *s, xnode *&value, const param_stmt &st)
{
    if (st.form == PF_UNBOUNDED && opts.vendor != VND_PRIME)
        errorf("unbounded parameter (%s) must be definition typed!", s->name);
    if (compatible(s->type, value->type)) return VK_EXPR;
    warn2f("parameter (%s) definition & decl'd type differ", s->name);
    if (real_valued(s->type) && real_valued(value->type) && !(f77_typing() && s->type == F_REAL)) return VK_EXPR;
    if (s->type == F_INT1 && value->type == F_CHAR) return VK_BYTE;
    if (s->type == F_CHAR && s->chrlen == 1 && typ_is_int(value->type)) return VK_CHAR1;
    if (s->type == F_CHAR || value->type == F_CHAR)
        error("unsupported parameter conversion between char & other type");
    value = unode(XN_CAST, s->type, value);
    return VK_EXPR;
}

// An untyped name takes the value's type (an implicit type only when they clash).
static void value_type(symbol *s, const xnode *value)
{
    if (s->type && compatible(s->type, value->type)) return;
    if (s->type) warn2f("parameter (%s) def. & implicit type differ, using def. type", s->name);
    s->type = value->type;
    if (s->type == F_CHAR) s->chrlen = CHRLEN_ASSUMED;   // the value's length, below
}

// A CHARACTER constant takes the length of its value when it has none of its own, and its
// value is cut or blank-padded to its length otherwise.
static void fit_length(symbol *s, const xnode *value, bool known, std::string &chars)
{
    if (s->chrlen == CHRLEN_ASSUMED || s->chrlen == 0) {
        uint16_t n = known ? (uint16_t)chars.size() : value->len;
        if (n) s->chrlen = n;
    } else if (known) {
        chars.resize(s->chrlen, ' ');
    }
}

// Restores the generation state however the value text ends.
struct unbroken_lines {
    bool was = gx.breaks;
    unbroken_lines() { gx.breaks = false; }
    ~unbroken_lines() { gx.breaks = was; }
};

static bool is_operator(const xnode *t)
{
    return xn_binary(t) || xn_unary_skip(t) || t->code == XN_CONCAT;
}

// The value's C text, made in Temparam without line breaks.
static std::string value_text(const xnode *value, value_kind kind, const std::string &chars)
{
    outbuf *ob = Temparam;
    ob_reset(ob);
    unbroken_lines unbroken;
    if (kind == VK_BYTE) {
        gen_char_const((unsigned char)chars[0], ob);
    } else if (kind != VK_EXPR) {
        if (chars[0] == '\0') ob_puts("\"\\0\"", ob);   // CHAR(0): the C string of one NUL
        else gen_cstring(chars.c_str(), 0, ob);
    } else if (is_operator(value)) {
        ob_putc('(', ob);
        genexpr(value, 1, ob);
        ob_putc(')', ob);
    } else {
        genexpr(value, 1, ob);
    }
    std::string text = ob_text(ob);
    ob_reset(ob);
    return text;
}

// The numeric value: integers and logicals in 64 bits, REAL*4 and REAL*8 as doubles; 0 for
// CHARACTER and complex constants and values converted from them, and where the evaluator
// cannot follow (intrinsic calls, Hollerith constants).
static void numeric_value(param_rec *r, const symbol *s, const xnode *value, int from_type,
                          const const_scan &scan)
{
    r->ival = 0;
    r->dval = 0;
    if (scan.intrinsic || scan.opaque || from_type == F_CHAR || typ_is_cplx(from_type)) return;
    if (real_valued(s->type)) r->dval = eval_expr(value);
    else if (s->type >= F_LOG1 && s->type <= F_INT8) r->ival = eval_lexpr64(value);
}

// The record takes a changed text (pending, and #undef first when a #define was written).
static void store_text(param_rec *r, const std::string &text)
{
    if (r->text && text == r->text) return;
    if (r->text && !r->pending) r->redefined = true;
    free(r->text);
    r->text = dup_text(text.c_str());
    r->pending = true;
    r->slot = (uint16_t)param_include_slot();
}

// The value must be constant; intrinsic calls only with -FX=f.
static const_scan check_constant(const symbol *s, const xnode *value)
{
    const_scan scan;
    if (!constant_tree(value, scan)) errorf("parameter (%s) definition is non-constant", s->name);
    if (scan.intrinsic && !opt_on(OPT_FX, 'f'))
        errorf("intrinsic call made in parameter %s definition", s->name);
    return scan;
}

// The characters of a CHARACTER constant, when known, fitted to its length; such a constant is
// written as a string literal, except a reference to a constant of the same length.
static bool character_value(symbol *s, const xnode *value, value_kind &kind, std::string &chars)
{
    bool known = false;
    if (kind == VK_CHAR1) {
        chars.assign(1, (char)eval_lexpr64(value));
        known = true;
    } else if (value->type == F_CHAR) {
        known = join_chars(value, chars);
    }
    if (kind == VK_BYTE && !known) error("unsupported parameter conversion between char & other type");
    if (s->type != F_CHAR) return known;
    fit_length(s, value, known, chars);
    const xnode *v = inside_parens(value);
    bool same_constant = v->code == XN_PARAM && v->sym->chrlen == s->chrlen;
    if (known && kind == VK_EXPR && !same_constant) kind = VK_STRING;
    return known;
}

// definition = name '=' constant-expression
static symbol *definition(const param_stmt &st)
{
    bool typed;
    symbol *s = param_name(st, typed);
    expect_token('=', "expecting '='");
    xnode *value = parse_expr();
    const_scan scan = check_constant(s, value);
    int from_type = value->type;
    value_kind kind = VK_EXPR;
    if (typed) kind = declared_type(s, value, st);
    else value_type(s, value);
    std::string chars;
    bool known = character_value(s, value, kind, chars);

    param_rec *r = (param_rec *)s->obj;
    numeric_value(r, s, value, from_type, scan);
    if (kind == VK_BYTE) r->ival = (unsigned char)chars[0];
    store_text(r, value_text(value, kind, chars));
    free(r->chars);
    r->chars = known && s->type == F_CHAR ? dup_text(chars.c_str()) : nullptr;
    r->type = s->type;
    return s;
}

// ---- The lists --------------------------------------------------------------------------------------

// After a definition: true when another one follows. The end of the statement stays in the
// stream.
static bool next_definition(const param_stmt &st)
{
    char tok[TOKEN_BUF_SIZE];
    int t = next_token(tok);
    if (t == ',') return true;
    if (st.form == PF_PAREN) {
        if (t != ')') error("bad param expr, expecting ',' or ')'");
        return false;
    }
    if (t != TK_EOS && t != ';') error("bad param expr, expecting ',' or '\n'");
    push_token(t, tok);
    return false;
}

static void statement_end()
{
    int c = peek_char();
    if (c != '\n' && c != ';' && c != TK_EOF) errorf("unexpected char(s) following statement: %c", c);
}

// X3.9-1978 8.6: PARAMETER ( p = e { , p = e } ); VAX: PARAMETER p = e { , p = e }
void stmt_parameter()
{
    param_stmt st{accept_token('(') ? PF_PAREN : PF_UNBOUNDED};
    if (st.form == PF_UNBOUNDED) {
        if (!opt_on(OPT_FXV, 'u')) error("missing '(' in PARAMETER stmt");
        warn2("unbounded form of PARAMETER statement");
    }
    symbol *last;
    do last = definition(st);
    while (next_definition(st));
    if (st.form == PF_PAREN) statement_end();
    attach_decl_comment(last);
}

void parameter90(int type, uint16_t chrlen, xnode *lenexpr)
{
    param_stmt st{PF_F90, type, chrlen, lenexpr};
    symbol *last;
    do last = definition(st);
    while (next_definition(st));
    attach_decl_comment(last);
}
