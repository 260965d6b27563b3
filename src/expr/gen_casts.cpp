// src/expr/gen_casts.cpp - conversions between types: C casts, COMPLEX conversions, CHARACTER
// storage read as an integer, and the inline MIN and MAX operations.
#include "diag/diag.h"
#include "expr/chrexpr.h"
#include "expr/gen_internal.h"
#include "options/settings.h"
#include "output/outbuf.h"

// Relies on the type codes from F_REAL to F_QUAD being contiguous.
static bool real_type(int type) { return type >= F_REAL && type <= F_QUAD; }

void gen_conv(int type, const xnode *x, outbuf *ob)
{
    if (typ_is_cplx(type)) {
        gen_to_complex(x, type, ob);
        return;
    }
    // CHARACTER storage read as an integer: INTEGER*1 reads one byte, INTEGER*2 a short, and other
    // kinds the int4 word type.
    if (typ_is_int(type) && x->type == F_CHAR) {
        if (type == F_INT1) {
            gen_chrbyte(x, ob);
            return;
        }
        ob_puts(type == F_INT2 ? "*(short*)" : strf("*(%s*)", typ_int4_word()).c_str(), ob);
        genexpr(x, 1, ob);
        return;
    }
    bool from_complex = typ_is_cplx(x->type);
    // A COMPLEX value converted to a real type gets no C cast, since cftof or ctof already yields
    // a real. A COMPLEX value converted to an integer keeps the cast in front of that call.
    if (!(from_complex && real_type(type))) {
        ob_putc('(', ob);
        ob_puts(typ_cname(type), ob);
        ob_putc(')', ob);
    }
    if (from_complex) {
        gen_complex_to_real(x, ob);
    } else if (xn_binary(x)) {
        ob_putc('(', ob);
        genexpr(x, 1, ob);
        ob_putc(')', ob);
    } else {
        genexpr(x, 0, ob);
    }
}

void gen_cast(const xnode *n, int whole, outbuf *ob)
{
    // A cast to the operand's own type writes the operand alone and passes `whole` through.
    if (n->code == XN_CAST && n->right->type == n->type)
        genexpr(n->right, whole, ob);
    else
        gen_conv(n->type, n->right, ob);
}

// MIN(a,b) of constants, fmin/fmax of reals and min/max of integers otherwise.
void gen_intrns_op(const xnode *n, int whole, outbuf *ob)
{
    if (!ob_enabled(ob)) return;
    const xnode *l = n->left, *r = n->right;
    if (!l && !r) internal_error("gen_intrns_op: arg");
    // With one operand, MIN or MAX is that operand, in parentheses when it is an operator inside a
    // larger expression.
    if (!l || !r) {
        const xnode *x = l ? l : r;
        bool group = !whole && gen_operator(x);
        if (group) ob_putc('(', ob);
        genexpr(x, whole || group, ob);
        if (group) ob_putc(')', ob);
        return;
    }
    bool is_min = n->code == XN_MIN;
    int widen = 0;   // type the operands are converted to, 0 none
    if (xn_has(n, XF_CONST)) {
        ob_puts(is_min ? "MIN(" : "MAX(", ob);
    } else if (real_type(n->type)) {
        ob_puts(is_min ? "fmin(" : "fmax(", ob);
        widen = F_DBL;
    } else if (typ_is_int(n->type)) {
        ob_puts(is_min ? "min(" : "max(", ob);
        if (n->type == F_INT4 && !opts.c_int32) widen = F_INT4;
    } else {
        internal_error("gen_intrns_op: t");
    }
    for (const xnode *x : {l, r}) {
        // Fmin and fmax convert every non-real operand to double; min and max convert only
        // operands whose type differs from F_INT4; with widen 0 nothing is converted.
        bool convert = widen == F_DBL ? !real_type(x->type) : widen && x->type != widen;
        if (convert)
            gen_conv(widen, x, ob);
        else
            genexpr(x, 1, ob);
        ob_putc(x == l ? ',' : ')', ob);
    }
}
