// src/expr/parse_primary.cpp - primaries: constants, names, parenthesised expressions and I/O
// item lists, complex constants, array constructors, %LOC, the -FXV=m sign, and the primary of
// dimension-bound mode.
#include <cstring>
#include <string>

#include "diag/diag.h"
#include "options/settings.h"
#include "expr/expr_links.h"
#include "expr/parse_internal.h"
#include "symbols/typestmt.h"

// I/O lists: (a, b, ...) as XN_LIST cells under one parenthesis node of type 0.
static xnode *item_list(xnode *first)
{
    warn2("parenthesis comma separated list encountered in Rd/Wrt/Prt");
    xnode *head = lnode(XN_LIST, first->type, first), *tail = head;
    for (;;) {
        xnode *item = parse_expr();
        if (!item) error("expecting ',' or ')'");
        tail = tail->right = lnode(XN_LIST, item->type, item);
        int c = read_token();
        if (c == ')') break;
        if (c != ',') error("expecting ',' or ')'");
    }
    return unode(XN_PAREN, 0, head);
}

// The routine pool is current while array-constructor elements are read.
struct keep_pool {
    bool was = xt_keeping();
    keep_pool() { xt_keep(); }
    ~keep_pool()
    {
        if (!was) xt_stmt();
    }
};

static int type_group(int type)
{
    if (type >= F_LOG1 && type <= F_INT8) return 1;
    if (real_type(type)) return 2;
    if (typ_is_cplx(type)) return 3;
    return type == F_CHAR ? 4 : 0;
}

// One element: a primary with an optional sign.
static xnode *constructor_element()
{
    bool negative = accept('-');
    if (!negative) accept('+');
    xnode *e = parse_primary();
    if (!e) error("expecting ',' or /) in array constructor");
    return negative ? unode(XN_MINUS, e->type, e) : e;
}

// Fortran 90 (-FX=9): (/ e1, e2, ... /) after the '(' and '/'. The elements are linked
// through `right`, past a leading unary minus.
static xnode *array_constructor()
{
    xnode *head = nullptr, **tail = &head;
    int count = 0, type = 0;
    {
        keep_pool kept;
        for (;;) {
            xnode *e = constructor_element();
            if (count++ == 0) {
                type = e->type;
                if (type == F_CHAR) error("character array constructors are NOT supported");
            } else if (type_group(e->type) != type_group(type)) {
                error("expecting consistent types in array constructor");
            }
            *tail = e;
            xnode *link = (e->code == XN_MINUS && !e->left) ? e->right : e;
            tail = &link->right;
            int c = read_token();
            if (c == ',') continue;
            if (c == '/' && accept(')')) break;
            error("expecting ',' or /) in array constructor");
        }
    }
    return anode(xlink.vector_temp(type, count, head), nullptr);
}

// After '(': a complex constant, an array constructor, or a parenthesised expression.
static xnode *paren_primary()
{
    if (opt_on(OPT_FX, '9') && accept('/')) return array_constructor();
    if (xnode *z = complex_const()) return z;
    xnode *e = parse_expr();
    if (!e) {
        push_token('(', "(");
        return nullptr;
    }
    int c = read_token();
    if (c == ')') {
        bool logic = (e->code == XN_AND || e->code == XN_OR) && e->type >= F_LOG1 && e->type <= F_LOG8;
        return logic ? e : unode(XN_PAREN, e->type, e);
    }
    if (c == ',' && xparse.io_list) return item_list(e);
    error("missing ')'");
}

// %LOC(x) with -FXV=%, and LOC(x).
static xnode *loc_primary()
{
    xnode *args = parse_args(nullptr);
    xnode *e = args->code == XN_NOARGS ? nullptr : strip_parens(args->left);
    bool ok = e && (e->code == XN_VAR || e->code == XN_ARRAY || e->code == XN_SUBSTR ||
                    (e->code >= XN_SFUNC && e->code <= XN_INTRIN));
    if (!ok) error("expecting variable, array, or function in %LOC");
    return lnode(XN_LOC, typ_lp64() ? F_INT8 : F_INT4, args);  // as wide as an address
}

// LOC(x), the g77 form of %LOC, unless LOC names a dummy, an array or a procedure of the routine.
static bool g77_loc_follows()
{
    if (strcmp(xp_tok, "loc") != 0 || peek_token() != '(') return false;
    const symbol *s = lookup(xp_tok);
    return !s || ((s->cls == CL_NONE || s->cls == CL_DATA) && !(s->flags & SF_DUMMY));
}

static xnode *percent_primary()
{
    if (!opt_on(OPT_FXV, '%')) {
        push_token('%', "%");
        return nullptr;
    }
    int c = read_token();
    if (c == TK_NAME && strcmp(xp_tok, "loc") == 0) return loc_primary();
    unread_token(c);
    push_token('%', "%");
    return nullptr;
}

// '_' or '$' directly followed by a name: joined to the front of the name.
static xnode *prefixed_name(int prefix)
{
    int c = read_token();
    if (c != TK_NAME || strlen(xp_tok) + 1 >= sizeof xp_tok) {
        unread_token(c);
        push_token(prefix, std::string(1, (char)prefix).c_str());
        return nullptr;
    }
    std::string name = std::string(1, (char)prefix) + xp_tok;
    strcpy(xp_tok, name.c_str());
    return name_primary();
}

// -FXV=m: a '-' directly before a primary (X * -Y).
static xnode *negated_primary()
{
    nest_guard nest;
    xnode *p = parse_primary();
    if (!arith_operand(p)) error("missing or illegal unary '-' operand");
    return unode(XN_MINUS, p->type, p);
}

xnode *parse_primary()
{
    int c = read_token();
    if (is_constant_token(c)) return const_primary(c);
    switch (c) {
    case TK_NAME: return g77_loc_follows() ? loc_primary() : name_primary();
    case '(': return paren_primary();
    case '%': return percent_primary();
    case '_': case '$': return prefixed_name(c);
    case '-':
        if (opt_on(OPT_FXV, 'm')) return negated_primary();
        break;
    }
    unread_token(c);
    return nullptr;
}

// ---- Dimension bounds -----------------------------------------------------------------------

static xnode *dim_name()
{
    symbol *s = name_symbol(xp_tok);
    s->flags |= SF_USED;
    if (s->cls == CL_NONE) make_variable(s);
    if (s->cls == CL_DATA) s->cls = CL_VAR;  // a COMMON member named before its use
    if (!s->type) implicit_type(s);
    if (s->cls == CL_PARAM || s->cls == CL_VAR) return lnode(s->cls, s->type, s);
    error_continue("illegal name in dimension");
    return nullptr;
}

static xnode *dim_operand()
{
    int c = read_token();
    switch (c) {
    case TK_INT: case TK_BIN: case TK_HEX: case TK_OCT: return const_primary(c);
    case TK_NAME:
        if (opt_on(OPT_FXV, 's') && strcmp(xp_tok, "sizeof_") == 0 && peek_token() == '(')
            return name_primary();
        return dim_name();
    case '(': {
        xnode *e = parse_arith();
        if (!e || !accept(')')) error("missing ')'");
        return unode(XN_PAREN, e->type, e);
    }
    case '*':
        if (peek_token() == ')') return lnode(XN_STAR, typ_default_int(), nullptr);
        break;
    }
    unread_token(c);
    return nullptr;
}

xnode *parse_dimprimary()
{
    xnode *n = dim_operand();
    if (n && n->code != XN_STAR && !(n->type >= typ_lowest_int() && n->type <= F_INT8))
        error_continue("only integers allowed in dimensions");
    return n;
}
