// src/symbols/subscripts.cpp - the subscripts of an array element reference: macro arguments,
// an offset vector's index, or C brackets with each subscript reduced by its lower bound.
#include <string>

#include "expr/expr_links.h"
#include "expr/genexpr.h"
#include "expr/xtree.h"
#include "output/outbuf.h"
#include "symbols/arrays.h"

static xnode *no_reduction(xnode *) { return nullptr; }
xnode *(*subscript_do_reduced)(xnode *subscript) = no_reduction;

// NAME(j,i) or NAME(j,i,1): the subscripts last first, then the first character of a CHARACTER
// element.
static void macro_arguments(const xnode *subs, const symbol *s, outbuf *ob)
{
    ob_putc('(', ob);
    for (const xnode *cell = subs; cell; cell = cell->right) {
        if (cell != subs) ob_putc(',', ob);
        genexpr(cell->left, 1, ob);
    }
    if (s->type == F_CHAR) ob_puts(",1", ob);
    ob_putc(')', ob);
}

// Lower bound 1: the subscript minus 1 with its constant terms folded (A(I+1) is a[i]), or the
// reduced index of an active DO loop (-DO=r).
static void from_one(const xnode *sub, outbuf *ob)
{
    xnode *copy = copytree(sub);
    if (subscript_do_reduced(copy)) {
        genexpr(copy, 1, ob);
        return;
    }
    genexpr(simp_sum(bnode(XN_MINUS, copy, digit_leaf(1, sub->type))), 1, ob);
}

static void from_lower(const xnode *sub, const xnode *lower, outbuf *ob)
{
    bool const_lower = isconst(lower, false);
    if (const_lower && eval_lexpr64(lower) == 0) {
        genexpr(sub, 1, ob);
    } else if (const_lower && isconst(sub, true)) {
        ob_puts(std::to_string(eval_lexpr64(sub) - eval_lexpr64(lower)).c_str(), ob);
    } else {
        genexpr(sub, 1, ob);
        ob_puts("-(", ob);
        genexpr(lower, 1, ob);
        ob_putc(')', ob);
    }
}

void write_subscripts(const xnode *subs, const symbol *s, outbuf *ob)
{
    const dataobj *d = sym_data(s);
    if (indexed_array(s) || descriptor_array(s)) {
        macro_arguments(subs, s, ob);
        return;
    }
    if (d && (d->aflags & AF_OFFSETVEC)) {
        ob_putc('[', ob);
        genexpr(subs->left, 1, ob);
        ob_putc(']', ob);
        return;
    }
    const dimrec *r = d ? d->dims : nullptr;
    int k = 0;
    for (const xnode *cell = subs; cell; cell = cell->right, k++) {
        const xnode *lower = r && k < d->ndims ? r->lower[k] : nullptr;
        ob_putc('[', ob);
        if (lower) from_lower(cell->left, lower, ob);
        else from_one(cell->left, ob);
        ob_putc(']', ob);
    }
}
