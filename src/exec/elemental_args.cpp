// src/exec/elemental_args.cpp - a type conversion of a whole array passed to a subroutine
// (CALL S(REAL(IA))): a temporary array of the result type, filled by a loop before the call,
// is passed in its place.
#include <string>

#include "diag/diag.h"
#include "exec/assign.h"
#include "exec/calls.h"
#include "expr/parser.h"
#include "expr/xtree.h"
#include "output/outbuf.h"
#include "stmt/routine.h"
#include "symbols/temps.h"

// The whole array that the conversion `*link` converts (through casts, or as its intrinsic's
// first argument), as the link that holds it; null for any other argument.
static xnode **whole_array_link(xnode **link)
{
    if (!*link || (*link)->code == XN_ARRAY) return nullptr;
    while (*link && (xn_unary_skip(*link) || (*link)->code == XN_INTRIN)) {
        xnode *e = *link;
        link = e->code == XN_INTRIN ? (e->right && e->right->code != XN_NOARGS ? &e->right->left : nullptr)
                                     : &e->right;
        if (!link) return nullptr;
    }
    return *link && (*link)->code == XN_ARRAY && ((*link)->xflags & XF_WHOLE) ? link : nullptr;
}

// The loop that fills the temporary element by element; the argument becomes the temporary.
static void fill_temporary(xnode *cell, xnode **array_link, outbuf *ob)
{
    const symbol *a = (*array_link)->sym;
    const dataobj *d = sym_data(a);
    if (!d || (d->aflags & AF_VARBOUNDS) || d->nelem <= 0)
        error("illegal array argument passed to intrinsic (array size must be constant)");
    xnode *conversion = cell->left;
    symbol *t = getvectmp(conversion->type, d->nelem, nullptr);
    symbol *k = gettmp(F_INT4);
    if (!k) internal_error("elemental argument: no temporary");
    std::string kn = cref(k, 1);
    std::string element = strf("((%s*)%s)[%s]", typ_cname(a->type), cref(a, 0), kn.c_str());
    std::string target = cref(t, 1) + ("[" + kn + "]");
    newline_indent(0, ob);
    ob_puts(strf("for( %s=0; %s < %d; %s++ )\n", kn.c_str(), kn.c_str(), d->nelem, kn.c_str()).c_str(), ob);
    newline_indent(1, ob);
    *array_link = snode(XN_CTEXT, a->type, element.c_str());
    assgncod(bnode(XN_ASSIGN, snode(XN_CTEXT, t->type, target.c_str()), conversion), ob);
    ob_putc('\n', ob);
    cell->left = anode(t, nullptr);
}

void fill_elemental_args(xnode *args, outbuf *ob)
{
    int filled = 0;
    for (xnode *cell = args; xparse.elemental_args && cell && cell->code != XN_NOARGS; cell = cell->right) {
        xnode **array_link = whole_array_link(&cell->left);
        if (!array_link) continue;
        if (logif_body()) error("illegal array argument passed to intrinsic (in a logical IF)");
        fill_temporary(cell, array_link, ob);
        ++filled;
    }
    if (filled != xparse.elemental_args) error("illegal array argument passed to intrinsic");
    xparse.elemental_args = 0;
}
