// src/expr/xnodes.cpp - the table of node kinds with its groups, and the node constructors.
#include <array>
#include <cstdlib>
#include <cstring>
#include <iterator>

#include "diag/diag.h"
#include "expr/expr_links.h"
#include "expr/xtree.h"
#include "options/settings.h"

// One row per entry of XN_KINDS: the kind number, its debug name, and the letter saying what
// `left` holds.
struct kind_row {
    uint16_t code;
    const char *name;
    char link;
};

// Rows follow the listing order of XN_KINDS, not numeric order, so lookups by number go through
// kind_index.
static constexpr kind_row kind_rows[] = {
#define XN_ROW(name, num, text, link) {num, text, link},
    XN_KINDS(XN_ROW)
#undef XN_ROW
};

// Row of each kind number, -1 for numbers that are no kind of this table.
static constexpr auto kind_index = [] {
    // Sized XN_MAXKIND + 1 so that every 11-bit code can index it; filling with -1 first marks the
    // numbers that have no row.
    std::array<int16_t, XN_MAXKIND + 1> a{};
    a.fill(-1);
    for (size_t i = 0; i < std::size(kind_rows); i++) a[kind_rows[i].code] = (int16_t)i;
    return a;
}();

bool xn_digit(int code) { return code >= XN_DIGIT0 && code <= XN_DIGIT9; }

char xn_link(int code)
{
    // Digits are tested first because only XN_DIGIT0 and XN_DIGIT1 have rows; codes 50..57 would
    // otherwise give '?'.
    if (xn_digit(code)) return '-';
    if (code < 0 || code > XN_MAXKIND || kind_index[code] < 0) return '?';
    return kind_rows[kind_index[code]].link;
}

const char *xn_name(int code)
{
    static const char *const digits[] = {"#0", "#1", "#2", "#3", "#4", "#5", "#6", "#7", "#8", "#9"};
    // For example, code 51 gives "#3"; this covers the digits 2..9, which have no row.
    if (xn_digit(code)) return digits[code - XN_DIGIT0];
    if (code < 0 || code > XN_MAXKIND || kind_index[code] < 0) return "?";
    return kind_rows[kind_index[code]].name;
}

bool xn_relational(int code) { return code >= XN_LT && code <= XN_GE; }

bool xn_proc_name(const xnode *n)
{
    if (!n || (n->code != XN_FUNC && n->code != XN_INTRIN)) return false;
    // A call written "f()" carries an XN_NOARGS with XF_PARENS and so is a call; with no argument
    // node, or XN_NOARGS without XF_PARENS, the node names the procedure.
    return !n->right || (n->right->code == XN_NOARGS && !xn_has(n->right, XF_PARENS));
}

bool xn_binary(const xnode *n)
{
    if (!n) return false;
    switch (n->code) {
    case XN_REM: case XN_BAND: case XN_MUL: case XN_ADD: case XN_DIV: case XN_BXOR: case XN_BOR:
    case XN_POWER: case XN_SHR: case XN_SHL:
        return true;
    case XN_MINUS: case XN_NOT:
        // These two kinds are binary only with a left operand; without one they are unary and keep
        // their operand in right.
        return n->left != nullptr;
    default:
        // The range covers the relational and logical kinds of the table; XN_NOT falls inside it
        // but is decided by its own case above.
        return n->code >= 370 && n->code <= 389;
    }
}

bool xn_unary_skip(const xnode *n)
{
    if (!n) return false;
    switch (n->code) {
    case XN_PAREN: case XN_BNOT: case XN_NOT: case XN_TOCHAR: case XN_CAST:
        return true;
    case XN_MINUS:
        return n->left == nullptr;
    default:
        return false;
    }
}

bool xn_literal(int code)
{
    switch (code) {
    case XN_HEX: case XN_OCT: case XN_TRUE: case XN_FALSE: case XN_CPLX: case XN_NUM:
        return true;
    default:
        return xn_digit(code);
    }
}

bool xn_constleaf(int code)
{
    switch (code) {
    case XN_SFARG: case XN_PARAM: case XN_STR: case XN_HOLL: case XN_SIZEOF: case XN_COMMENT:
        return true;
    default:
        return xn_literal(code);
    }
}

// ---- Constructors ----------------------------------------------------------------------------

static xnode *leaf(int kind, int type)
{
    // xt_take gives a zero-filled node, so every field not set here starts as zero or null.
    xnode *n = xt_take();
    n->code = kind;
    n->type = type;
    return n;
}

// A name leaf: type and length from its symbol.
static xnode *name_leaf(int kind, symbol *s)
{
    xnode *n = leaf(kind, s->type);
    n->len = s->chrlen;
    n->sym = s;
    return n;
}

xnode *anode(symbol *s, xnode *subs)
{
    if (!s) internal_error_at("anode:nulldp");
    xnode *n = name_leaf(XN_ARRAY, s);
    n->right = subs;
    // With no subscripts the leaf stands for the whole array.
    if (!subs) n->xflags |= XF_WHOLE;
    return n;
}

xnode *vnode(symbol *s)
{
    if (!s) internal_error_at("vnode:nulldp");
    return name_leaf(XN_VAR, s);
}

xnode *fnode(symbol *s, xnode *args)
{
    if (!s) internal_error_at("fnode:nulldp");
    if (s->cls == CL_INTRIN) return xlink.intrinsic_call(s, args);
    // The node kind is the symbol's classification, so name leaves carry their symbol's class as
    // their code.
    xnode *n = name_leaf(s->cls, s);
    n->right = args;
    return n;
}

// Concatenated length: unknown when either length is unknown or the sum passes the longest.
static uint16_t concat_len(const xnode *l, const xnode *r)
{
    unsigned a = l->len, b = r->len;
    // Zero means unknown, so either operand unknown, either one past CHRLEN_MAX, or a sum past it
    // gives 0; lengths 10 and 5 give 15.
    if (a == 0 || b == 0 || a > CHRLEN_MAX || b > CHRLEN_MAX || a + b > CHRLEN_MAX) return 0;
    return (uint16_t)(a + b);
}

int arith_result_type(int l, int r)
{
    if (opt_given(OPT_FAITHFUL) && ((l == F_CPLX && r == F_DBL) || (l == F_DBL && r == F_CPLX)))
        return F_DCPLX;
    return l > r ? l : r;
}

static bool arith_kind(int kind)
{
    return kind == XN_ADD || kind == XN_MINUS || kind == XN_MUL || kind == XN_DIV || kind == XN_POWER;
}

xnode *bnode(int kind, xnode *l, xnode *r)
{
    xnode *n = leaf(kind, 0);
    n->left = l;
    n->right = r;
    // An assignment takes the type of its target, whatever the value's type.
    if (kind == XN_ASSIGN && l && r) {
        n->type = l->type;
    } else if (l && r) {
        // The result is constant only when both operands are.
        if ((l->xflags & XF_CONST) && (r->xflags & XF_CONST)) n->xflags |= XF_CONST;
        n->type = arith_kind(kind) ? arith_result_type(l->type, r->type)
                                   : l->type > r->type ? l->type : r->type;
        if (kind == XN_CONCAT) n->len = concat_len(l, r);
    } else if (l || r) {
        // With one operand, its type, length and constant flag carry over; with none, the type
        // stays 0.
        const xnode *o = l ? l : r;
        n->type = o->type;
        n->len = o->len;
        n->xflags |= o->xflags & XF_CONST;
    } else {
        internal_warning("bnode: l&r both NULL");
    }
    return n;
}

xnode *lnode(int kind, int type, const void *p)
{
    xnode *n = leaf(kind, type);
    n->left = (xnode *)p;
    // `left` holds p even when it is null; only the constant flag and the length depend on what p
    // is.
    if (xn_constleaf(kind)) n->xflags |= XF_CONST;
    if (!p) return n;
    if (kind == XN_ARRAY || kind == XN_VAR || kind == XN_PARAM) {
        const symbol *s = (const symbol *)p;
        // Symbol leaves take a length only for CHARACTER symbols.
        n->len = s->type == F_CHAR ? s->chrlen : 0;
    } else if (xn_link(kind) == 'N') {
        n->len = ((const xnode *)p)->len;
    }
    return n;
}

xnode *unode(int kind, int type, xnode *operand)
{
    xnode *n = leaf(kind, type);
    n->right = operand;
    if (operand) n->len = operand->len;
    bool takes_operand = kind == XN_PAREN || kind == XN_MINUS || kind == XN_BNOT || kind == XN_NOT;
    // Operator kinds inherit the constant flag from the operand, which xn_has treats as not
    // constant when null; other kinds take it from their kind alone.
    if (takes_operand ? xn_has(operand, XF_CONST) : xn_constleaf(kind)) n->xflags |= XF_CONST;
    return n;
}

xnode *snode(int kind, int type, const char *text)
{
    xnode *n = leaf(kind, type);
    size_t len = strlen(text);
    n->text = (char *)malloc(len + 1);
    if (!n->text) memory_error_quoted_at(text);
    memcpy(n->text, text, len + 1);
    // XF_OWNTEXT makes the pool free this copy when it clears the node.
    n->xflags |= XF_OWNTEXT;
    if (xn_constleaf(kind)) n->xflags |= XF_CONST;
    // A text longer than CHRLEN_MAX is recorded with length 0, unknown.
    if (kind == XN_STR || kind == XN_HOLL) n->len = len > CHRLEN_MAX ? 0 : (uint16_t)len;
    return n;
}

xnode *argnode(int pass_kind, xnode *expr)
{
    xnode *n = leaf(pass_kind, 0);
    n->left = expr;
    if (expr) {
        n->type = expr->type;
        n->len = expr->len;
        n->xflags |= expr->xflags & XF_CONST;
    }
    return n;
}

xnode *subnode(xnode *expr)
{
    // Unlike argnode, the subscript cell leaves its length at 0.
    xnode *n = leaf(XN_SUB, 0);
    n->left = expr;
    if (expr) {
        n->type = expr->type;
        n->xflags |= expr->xflags & XF_CONST;
    }
    return n;
}

xnode *digit_leaf(int digit, int type)
{
    // The kind is the digit plus XN_DIGIT0: digit 1 gives 49, XN_DIGIT1.
    xnode *n = leaf(XN_DIGIT0 + digit, type);
    n->xflags |= XF_CONST;
    return n;
}
