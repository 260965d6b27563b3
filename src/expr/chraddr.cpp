// src/expr/chraddr.cpp - addresses of CHARACTER data: variables, array elements (by subscripts
// or by a linear index), substrings and their first positions.
#include <string>

#include "diag/diag.h"
#include "expr/chrexpr.h"
#include "expr/expr_links.h"
#include "expr/gen_internal.h"
#include "options/settings.h"
#include "output/outbuf.h"

// Arrays whose whole-array reference is a pointer value (cref mode 0).
static bool pointer_array(const symbol *s)
{
    const dataobj *d = sym_data(s);
    return d && ((d->oflags & OF_ALLOCATABLE) || (d->aflags & (AF_POINTER | AF_INDEXED)));
}

// (char*)ca+_i*(4): an element reached by a 0-based linear index variable.
static void gen_linidx_addr(const xnode *n, outbuf *ob)
{
    ob_puts("(char*)", ob);
    ob_puts(cref(n->sym, 0), ob);
    ob_putc('+', ob);
    ob_puts(cref(n->right->sym, 0), ob);
    if (n->sym->chrlen == 1) return;
    ob_puts("*(", ob);
    genexpr(chrlen_sym(n->sym), 1, ob);
    ob_putc(')', ob);
}

// s, or s+2 for S(3:...).
static void gen_substr_addr(const xnode *sub, outbuf *ob)
{
    gen_chraddr(sub->right, ob);
    const xnode *first = sub->left ? sub->left->left : nullptr;
    if (!first) return;
    ob_putc('+', ob);
    gen_substr_pos(first, ob);
}

void gen_chraddr(const xnode *t, outbuf *ob)
{
    t = gen_skip_parens(t);
    if (t->code == XN_SUBSTR) {
        gen_substr_addr(t, ob);
    } else if ((t->code == XN_VAR || t->code == XN_ARRAY) && xn_has(t, XF_MEMBER)) {
        xlink.write_member(t, ob);
    } else if (t->code == XN_ARRAY && t->right && t->right->code == XN_LINIDX) {
        gen_linidx_addr(t, ob);
    } else if (t->code == XN_ARRAY && t->right) {
        gen_subscripted(t, ob);
    } else if (t->code == XN_VAR || t->code == XN_ARRAY) {
        ob_puts(cref(t->sym, t->code == XN_ARRAY && pointer_array(t->sym) ? 0 : 1), ob);
    } else if (t->code == XN_SFARG) {
        // A statement function's dummy: the macro parameter, which stands for an address.
        ob_putc('(', ob);
        ob_puts(cref(t->sym, 0), ob);
        ob_putc(')', ob);
    } else {
        internal_warningf("gen_chraddr: id=%d", t->code);
        ob_puts("?obj?", ob);
    }
}

void gen_substr_pos(const xnode *first, outbuf *ob)
{
    if (!first) {
        ob_putc('0', ob);
        return;
    }
    if (isconst(first, true)) {
        long v = typ_is_int(first->type) ? eval_lexpr(first) : (long)eval_expr(first);
        ob_puts(strf("%ld", v - 1).c_str(), ob);
        return;
    }
    xnode *pos = simp_sum(bnode(XN_MINUS, copytree(first), digit_leaf(1, first->type)));
    if (pos->type == F_INT4 && !opts.c_int32)
        gen_conv(F_INT2, pos, ob);
    else
        genexpr(pos, 1, ob);
}

void gen_substr_char(const xnode *sub, outbuf *ob)
{
    gen_chraddr(sub->right, ob);
    ob_putc('[', ob);
    gen_substr_pos(sub->left ? sub->left->left : nullptr, ob);
    ob_putc(']', ob);
}
