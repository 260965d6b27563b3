// src/expr/gen_relational.cpp - relational operators: numeric comparisons, COMPLEX equality,
// CHARACTER comparisons through strcmp or the run-time f_strcmp, and memcmp between CHARACTER
// data and the storage of a number.
#include <algorithm>
#include <utility>

#include "diag/diag.h"
#include "expr/chrexpr.h"
#include "expr/expr_links.h"
#include "expr/gen_internal.h"
#include "options/settings.h"
#include "output/outbuf.h"

// C operator texts of .LT. .LE. .EQ. .NE. .GT. .GE., and each one's mirror (a .op. b is
// b .mirror. a).
static const char *const rel_texts[] = {"<", "<=", "==", "!=", ">", ">="};
static const int rel_mirror[] = {XN_GT, XN_GE, XN_EQ, XN_NE, XN_LT, XN_LE};
static_assert(std::size(rel_texts) == XN_GE - XN_LT + 1 && std::size(rel_mirror) == std::size(rel_texts));

static void put_relop(int code, outbuf *ob)
{
    if (!xn_relational(code)) {
        emit_spaced("?op?", ob);
        return;
    }
    const char *text = rel_texts[code - XN_LT];
    if ((code == XN_EQ || code == XN_NE) && opt_on(OPT_S, 'k'))
        ob_puts(text, ob);
    else
        emit_spaced(text, ob);
}

static bool char_constant(const xnode *x) { return x->code == XN_STR || x->code == XN_HOLL; }
static bool char_param(const xnode *x) { return x->code == XN_PARAM && x->type == F_CHAR; }

// Constants stay on the right of a comparison: a constant, named constant or CHARACTER operand
// on the left trades places with a right operand that is none of these.
static bool trade_places(const xnode *l, const xnode *r)
{
    if (r->code == XN_PARAM || char_constant(r)) return false;
    return char_param(l) || char_constant(l) || (l->type == F_CHAR && r->type != F_CHAR);
}

const xnode *rel_zero_operand(const xnode *n)
{
    if (!opt_on(OPT_OP, 'm') || (n->code != XN_EQ && n->code != XN_NE) || !typ_is_int(n->type)) return nullptr;
    if (n->right->code == XN_DIGIT0) return n->left;
    if (n->left->code == XN_DIGIT0) return n->right;
    return nullptr;
}

// The constant text of a CHARACTER named constant, or null when its value is not known here.
static const char *param_value(const xnode *x) { return xlink.param_text(x->sym); }

// The right operand of strcmp against a left operand of constant length `len`: a literal or
// named constant of exactly that length.
static void gen_padded(const xnode *r, int len, outbuf *ob)
{
    if (char_param(r) && r->len == len)
        gen_dclobj(r, ob);
    else if (char_param(r))
        gen_parstr(param_value(r), len, ob);
    else
        gen_cstring(r->text, len, ob);
}

// CHARACTER l .op. r: strcmp(l,"r  ") when r is a constant no longer than l's known length
// (below 60), f_strcmp(l,r) otherwise; then the operator and 0.
static void gen_chrcompare(const xnode *l, const xnode *r, int op, outbuf *ob)
{
    int len = chr_const_len(l);
    bool constant = char_constant(r) || (char_param(r) && (r->len == len || param_value(r)));
    bool plain = constant && len > 0 && len < 60 && len >= r->len;
    ob_puts(plain ? "strcmp(" : "f_strcmp(", ob);
    gen_chrexpr(l, ob);
    ob_putc(',', ob);
    gen_break(ob);
    if (plain)
        gen_padded(r, len, ob);
    else if (r->type != F_CHAR && !char_constant(r))
        gen_STR1(r, ob);   // an INTEGER*1 value as a one-character string
    else
        gen_chrexpr(r, ob);
    ob_putc(')', ob);
    put_relop(op, ob);
    ob_putc('0', ob);
}

// memcmp / memcpy between the storage of the non-CHARACTER operand p (by reference) and the
// CHARACTER operand q, over p's size; each operand is followed by "," in the pair's order.
static void gen_memcall_pair(const char *name, const xnode *l, const xnode *r, outbuf *ob)
{
    const xnode *p = l->type == F_CHAR ? r : l;
    if (p->type == F_SUBR) internal_error("gen_memcall:F_SUBR");
    int size = typ_size(p->type);
    ob_puts(name, ob);
    ob_putc('(', ob);
    for (const xnode *x : {l, r}) {
        if (x == p)
            xlink.write_byref(x, ob);
        else if (char_constant(x))
            gen_cstring(x->text, size, ob);
        else
            gen_chrexpr(x, ob);
        ob_putc(',', ob);
        gen_break(ob);
    }
    ob_puts(strf("%d)", size).c_str(), ob);
}

void gen_memcall(const char *name, const xnode *n, outbuf *ob)
{
    if (ob_enabled(ob)) gen_memcall_pair(name, n->left, n->right, ob);
}

// Numeric l .op. r.
static void gen_numcompare(const xnode *n, outbuf *ob)
{
    if (const xnode *alone = rel_zero_operand(n)) {
        if (n->code == XN_EQ) ob_putc('!', ob);
        bool group = xn_binary(alone);
        if (group) ob_putc('(', ob);
        genexpr(alone, group, ob);
        if (group) ob_putc(')', ob);
        return;
    }
    auto plain = [](const xnode *x) { return x->code == XN_VAR || (x->code == XN_ARRAY && x->right); };
    if (n->left->type == F_REAL && n->right->type == F_REAL && !opt_on(OPT_CT, 's') &&
        !(plain(n->left) && plain(n->right)))
        warn2("C sgl/double precision comparison - suggest using CT=s");
    genexpr(n->left, 0, ob);
    put_relop(n->code, ob);
    gen_break(ob);
    gen_operand(n->right, ob);
}

void gen_relational(const xnode *n, outbuf *ob)
{
    const xnode *l = n->left, *r = n->right;
    int op = n->code;
    if (trade_places(l, r)) {
        std::swap(l, r);
        op = rel_mirror[op - XN_LT];
    }
    if (l->type == F_CHAR && (gen_char_operand(r) || r->type == F_INT1)) {
        gen_chrcompare(l, r, op, ob);
    } else if (typ_is_cplx(l->type) || typ_is_cplx(r->type)) {
        gen_complex_op(n, ob);
    } else if (l->type != F_CHAR && !gen_char_operand(r)) {
        gen_numcompare(n, ob);
    } else {
        gen_memcall_pair("memcmp", l, r, ob);
        put_relop(op, ob);
        ob_putc('0', ob);
        gen_break(ob);
    }
}
