// src/expr/gen_power.cpp - exponentiation: cfpowf/cfpow for COMPLEX results, SQ and CUBE for
// small constant powers (-OP=m), and the run-time calls sipow, ipow, powi and pow.
#include "diag/diag.h"
#include "expr/expr_links.h"
#include "expr/gen_internal.h"
#include "options/settings.h"
#include "output/outbuf.h"

static bool narrow_int(int type) { return type == F_INT1 || type == F_INT2 || type == F_LOG1 || type == F_LOG2; }

// Z**N with a COMPLEX result: cfpowf(z,(double)n), an integer power by repeated products; a
// REAL or COMPLEX exponent through the complex power, cpow(z,w), even when its value is integral
// (Z**2.0 is not Z*Z in the last bit).
static void gen_complex_power(const xnode *n, outbuf *ob)
{
    const xnode *exp = n->right;
    bool complex_exp = !typ_is_int(exp->type);
    ob_puts(cplx_prefix(n->type), ob);
    ob_puts(complex_exp ? "pow(" : "powf(", ob);
    gen_to_complex(n->left, n->type, ob);
    ob_putc(',', ob);
    if (complex_exp)
        gen_to_complex(exp, n->type, ob);
    else
        gen_conv(F_DBL, exp, ob);
    ob_putc(')', ob);
}

// -OP=m: X**2 and X**3 of a simple base as SQ(x) and CUBE(x) (macros that repeat their
// argument, so a base with operators or calls keeps the call form).
static const char *square_or_cube(const xnode *n)
{
    const xnode *base = n->left, *exp = n->right;
    if (!opt_on(OPT_OP, 'm') || exp->code != XN_NUM || !typ_is_int(exp->type)) return nullptr;
    if (gen_operator(base) || base->code == XN_PAREN || base->code == XN_SFUNC) return nullptr;
    bool called = base->code == XN_FUNC || base->code == XN_STRUCTCON || base->code == XN_INTRIN;
    if (called && base->right && base->right->code != XN_NOARGS) return nullptr;
    switch (eval_lexpr(exp)) {
    case 2: return "SQ(";
    case 3: return "CUBE(";
    default: return nullptr;
    }
}

// One argument of an integer power: narrow integers widened to INTEGER*4.
static void gen_int_arg(const xnode *x, bool widen, outbuf *ob)
{
    if (widen && narrow_int(x->type))
        gen_conv(F_INT4, x, ob);
    else
        genexpr(x, 1, ob);
}

void gen_power(const xnode *n, outbuf *ob)
{
    if (typ_is_cplx(n->type)) {
        gen_complex_power(n, ob);
        return;
    }
    if (const char *macro = square_or_cube(n)) {
        ob_puts(macro, ob);
        genexpr(n->left, 1, ob);
        ob_putc(')', ob);
        return;
    }
    depth_raise args(gx.call_depth);
    const xnode *base = n->left, *exp = n->right;
    bool real = n->type >= F_REAL && n->type <= F_QUAD;
    if (!real && narrow_int(n->type)) {
        ob_puts("sipow(", ob);
        gen_int_arg(base, false, ob);
        ob_putc(',', ob);
        gen_int_arg(exp, false, ob);
    } else if (!real || typ_is_int(exp->type)) {
        ob_puts(real ? "powi(" : "ipow(", ob);
        gen_int_arg(base, !real, ob);
        ob_putc(',', ob);
        gen_int_arg(exp, true, ob);
    } else {
        ob_puts("pow(", ob);
        if (typ_is_int(base->type))
            gen_conv(F_DBL, base, ob);
        else
            genexpr(base, 1, ob);
        ob_putc(',', ob);
        genexpr(exp, 1, ob);
    }
    ob_putc(')', ob);
}
