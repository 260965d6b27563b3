// src/expr/gen_complex.cpp - COMPLEX arithmetic as run-time calls: the operations, equality,
// negation, constants and the conversions between COMPLEX, real and integer values.
//
// The names are the prefix of the COMPLEX type ("cf" COMPLEX*8, "c" COMPLEX*16) and the
// operation: cfadd(z1,z2), !ceq(z,w), ftocf(1.,2.), cftoc(z), cftof(z).

#include "diag/diag.h"
#include "expr/expr_links.h"
#include "expr/gen_internal.h"
#include "output/outbuf.h"

const char *cplx_prefix(int type) { return type == F_CPLX ? "cf" : "c"; }

struct complex_op {
    uint16_t code;
    const char *name;
};

static constexpr complex_op complex_ops[] = {
    {XN_MUL, "mul"}, {XN_ADD, "add"}, {XN_MINUS, "sub"}, {XN_DIV, "div"}, {XN_EQ, "eq"}, {XN_NE, "eq"},
};

void gen_to_complex(const xnode *x, int ctype, outbuf *ob)
{
    const char *to = cplx_prefix(ctype);
    xlink.complex_used();
    if (typ_is_cplx(x->type)) {
        if (x->type != ctype) ob_puts(ctype == F_CPLX ? "ctocf(" : "cftoc(", ob);
        genexpr(x, 1, ob);
        if (x->type != ctype) ob_putc(')', ob);
        return;
    }
    ob_puts("fto", ob);
    ob_puts(to, ob);
    ob_putc('(', ob);
    if (x->type >= F_REAL && x->type <= F_QUAD)
        genexpr(x, 1, ob);
    else
        gen_conv(F_DBL, x, ob);
    ob_puts(",0.)", ob);
}

// The COMPLEX kind an operation works in: a comparison with a DOUBLE PRECISION value is made
// in DOUBLE COMPLEX, as the value would lose digits in COMPLEX.
static int operation_type(const xnode *n)
{
    int left = n->left->type, right = n->right->type;
    auto wide = [](int t) { return t == F_DCPLX || t == F_DBL || t == F_QUAD; };
    if (n->code == XN_EQ || n->code == XN_NE) return wide(left) || wide(right) ? F_DCPLX : F_CPLX;
    return arith_result_type(left, right) == F_CPLX ? F_CPLX : F_DCPLX;
}

void gen_complex_op(const xnode *n, outbuf *ob)
{
    const complex_op *op = nullptr;
    for (const complex_op &c : complex_ops)
        if (c.code == n->code) op = &c;
    if (!op) {
        internal_warningf("genexpr:bi node: id=%d", n->code);
        ob_puts("?op?", ob);
        return;
    }
    int ctype = operation_type(n);
    if (n->code == XN_NE) ob_putc('!', ob);
    ob_puts(cplx_prefix(ctype), ob);
    ob_puts(op->name, ob);
    ob_putc('(', ob);
    gen_to_complex(n->left, ctype, ob);
    ob_putc(',', ob);
    gen_break(ob);
    gen_to_complex(n->right, ctype, ob);
    ob_putc(')', ob);
}

void gen_complex_to_real(const xnode *x, outbuf *ob)
{
    xlink.complex_used();
    ob_puts(cplx_prefix(x->type), ob);
    ob_puts("tof(", ob);
    genexpr(x, 1, ob);
    ob_putc(')', ob);
}

void gen_complex_const(const xnode *n, outbuf *ob)
{
    xlink.complex_used();
    ob_puts("fto", ob);
    ob_puts(cplx_prefix(n->type), ob);
    ob_putc('(', ob);
    genexpr(n->left->left, 1, ob);
    ob_putc(',', ob);
    genexpr(n->left->right, 1, ob);
    ob_putc(')', ob);
}

void gen_complex_neg(const xnode *n, outbuf *ob)
{
    xlink.complex_used();
    ob_puts(cplx_prefix(n->type), ob);
    ob_puts("neg(", ob);
    genexpr(n->right, 1, ob);
    ob_putc(')', ob);
}
