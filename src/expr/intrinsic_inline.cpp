// src/expr/intrinsic_inline.cpp - intrinsic calls replaced at translation time: LEN by a length,
// MAX and MIN of two constants, CHAR and ICHAR of constants by their values, and with -OP=i MOD
// and the bit functions by C operators.
#include <cstring>
#include <string>

#include "diag/diag.h"
#include "expr/chrexpr.h"
#include "expr/intrinsic.h"
#include "expr/xtree.h"
#include "options/settings.h"

// The expression of an argument cell, past a comment in front of it.
static xnode *arg_expr(const xnode *cell)
{
    xnode *e = cell ? cell->left : nullptr;
    return e && e->code == XN_COMMENT ? e->right : e;
}

static bool is_generic(const symbol *s, const char *name)
{
    return s->type == F_GENERIC && strcmp(((const intr_generic *)s->obj)->name, name) == 0;
}

// Binary operator kinds that a parenthesised operand of an inline operation is wrapped for.
static bool binary_kind(const xnode *e)
{
    switch (e->code) {
    case XN_REM: case XN_BAND: case XN_MUL: case XN_ADD: case XN_DIV: case XN_BXOR: case XN_BOR:
    case XN_POWER: case XN_SHR: case XN_SHL:
        return true;
    case XN_MINUS:
        return e->left != nullptr;
    default:
        return e->code >= 370 && e->code <= 389;
    }
}

static xnode *paren(xnode *e) { return unode(XN_PAREN, e->type, e); }

// The operation `kind` over `l` and `r`; `parenthesise` groups it and its operator operands, so
// that IAND(I, J+1) reads (i&(j + 1)) as an operand.
static xnode *intr_opnode(int kind, int type, bool parenthesise, xnode *l, xnode *r)
{
    if (parenthesise) {
        if (binary_kind(l)) l = paren(l);
        if (binary_kind(r)) r = paren(r);
    }
    xnode *n = bnode(kind, l, r);
    n->type = (uint8_t)type;
    n->xflags &= ~XF_CONST;
    if (xn_has(l, XF_CONST) && xn_has(r, XF_CONST)) n->xflags |= XF_CONST;
    return parenthesise ? paren(n) : n;
}

// The operation over the first two arguments.
static xnode *intr_opnode(int kind, int type, bool parenthesise, const xnode *args)
{
    return intr_opnode(kind, type, parenthesise, arg_expr(args), arg_expr(args->right));
}

// LEN(c): the length of its argument; a dummy argument is marked as stored into.
static xnode *len_node(const xnode *args)
{
    xnode *e = args->left;
    xnode *n = lnode(XN_LEN, typ_default_int(), e);
    n->len = 0;
    const xnode *v = arg_expr(args);
    if (v && v->code == XN_VAR && (v->sym->flags & SF_DUMMY)) v->sym->flags |= SF_SET;
    return n;
}

// CHAR(n) of a constant n other than 0: the one-character constant.
static xnode *char_of_constant(const xnode *arg)
{
    char text[2] = {(char)(eval_lexpr(arg) & 0xff), 0};
    if (!text[0]) return nullptr;
    return snode(XN_STR, F_CHAR, text);
}

// The first character of a constant CHARACTER argument, or -1 when it is not one.
static int first_char(const xnode *arg)
{
    while (arg->code == XN_CONCAT) arg = arg->left;
    if (arg->code == XN_PAREN) return first_char(arg->right);
    if (arg->code == XN_STR || arg->code == XN_HOLL) return (unsigned char)arg->text[0];
    if (arg->code != XN_PARAM) return -1;
    std::string chars;
    if (!param_chars(arg->sym, chars)) return -1;
    return chars.empty() ? 0 : (unsigned char)chars[0];
}

// ICHAR(c) of a constant: 'A' for a printable character, its code otherwise.
static xnode *ichar_of_constant(const xnode *arg)
{
    int c = first_char(arg);
    if (c < 0) return nullptr;
    if (c >= 32 && c <= 126) {
        char text[2] = {(char)c, 0};
        return snode(XN_STR, typ_default_int(), text);
    }
    return snode(XN_NUM, typ_default_int(), strf("%d", c).c_str());
}

// A literal constant leaf, or a negated one (`negated` says which).
static const xnode *shift_count(const xnode *e, bool &negated)
{
    negated = e && e->code == XN_MINUS && !e->left;
    const xnode *lit = negated ? e->right : e;
    return lit && xn_literal(lit->code) ? lit : nullptr;
}

// ISHFT(i, n) with a literal count: i << n, or i >> n for a negative one (written as a logical
// shift of the unsigned value).
static xnode *shift_node(int type, const xnode *args)
{
    bool negated;
    const xnode *count = shift_count(arg_expr(args->right), negated);
    if (!count) return nullptr;
    return intr_opnode(negated ? XN_SHR : XN_SHL, type, true, arg_expr(args), (xnode *)count);
}

// -OP=i: MOD of integers and the bit functions as C operators.
static xnode *operator_form(const symbol *s, const xnode *args, int g)
{
    if (is_generic(s, "mod")) return g >= typ_lowest_int() && g <= F_INT8 ? intr_opnode(XN_REM, g, true, args) : nullptr;
    if (is_generic(s, "ior_")) return intr_opnode(XN_BOR, g, true, args);
    if (is_generic(s, "iand_")) return intr_opnode(XN_BAND, g, true, args);
    if (is_generic(s, "ieor_")) return intr_opnode(XN_BXOR, g, true, args);
    if (is_generic(s, "not")) return unode(XN_BNOT, g, arg_expr(args));
    if (is_generic(s, "ishft")) return shift_node(g, args);
    return nullptr;
}

xnode *intr_replace(symbol *s, xnode *n, int g)
{
    const xnode *args = n->right;
    if (args->code == XN_VARARGS) return n;
    const xnode *arg = arg_expr(args);
    xnode *r = nullptr;
    if (strcmp(s->name, "len") == 0) {
        r = len_node(args);
    } else if (is_generic(s, "max_") || is_generic(s, "min_")) {
        bool two_constants = args->right && !args->right->right && xn_has(arg, XF_CONST) &&
                             xn_has(arg_expr(args->right), XF_CONST);
        if (two_constants) r = intr_opnode(is_generic(s, "max_") ? XN_MAX : XN_MIN, g, false, args);
    } else if (is_generic(s, "char_") && xn_has(arg, XF_CONST)) {
        r = char_of_constant(arg);
    } else if (is_generic(s, "ichar") && xn_has(arg, XF_CONST) && (arg->type == F_CHAR || arg->type == F_INT1)) {
        r = ichar_of_constant(arg);
    } else if (opt_on(OPT_OP, 'i') && args->left->code != XN_COMMENT) {
        r = operator_form(s, args, g);
    }
    return r ? r : n;
}
