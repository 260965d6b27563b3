// src/exec/pointer_assign.cpp - Fortran 90 pointer assignment P => T (-FX=9): a scalar pointer
// takes its target's address; an array pointer its target's data and bounds.
#include <string>

#include "diag/diag.h"
#include "exec/assign_parts.h"
#include "exec/calls.h"
#include "expr/chrexpr.h"
#include "expr/genexpr.h"
#include "expr/parser.h"
#include "expr/xtree.h"
#include "output/outbuf.h"
#include "stmt/routine.h"
#include "symbols/arrays.h"

static bool has_flag(const xnode *n, uint8_t aflag)
{
    const dataobj *d = (n->code == XN_VAR || n->code == XN_ARRAY) ? sym_data(n->sym) : nullptr;
    return d && (d->aflags & aflag);
}

static bool whole_array(const xnode *n) { return n->code == XN_ARRAY && (n->xflags & XF_WHOLE); }

// What the two sides must be: a pointer, and a TARGET of its shape, rank and type.
static void check_sides(const xnode *p, const xnode *t)
{
    bool array_pointer = whole_array(p);
    if (!has_flag(p, AF_POINTER) || (p->code != XN_VAR && !array_pointer))
        error("expecting pointer on LHS of F90 pointer assgnment");
    if (!t || !has_flag(t, AF_TARGET))
        error("expecting Target VARIABLE or ARRAY for RHS of pointer assignment");
    if (!array_pointer && whole_array(t)) error("expecting PTR_VARIABLE => VARIABLE or ARRAY element");
    if (array_pointer && !whole_array(t)) error("expecting PTR_ARRAY => ARRAY");
    if (array_pointer && sym_data(p->sym)->ndims != sym_data(t->sym)->ndims)
        error("expecting same array rank for pointer array and target array");
    if (p->type != t->type) error("expecting identical types for pointer assignment");
}

// (float(*)[2]): a pointer to the trailing C dimensions of a plain array of several dimensions.
static void trailing_dims_cast(const symbol *t, outbuf *ob)
{
    const dataobj *d = sym_data(t);
    if (d->ndims < 2 || descriptor_array(t) || !d->dims) return;
    std::string cast = std::string("(") + typ_cname(t->type) + "(*)";
    for (int k = 1; k < d->ndims; k++) {
        if (!d->dims->extents[k]) return;
        cast += strf("[%ld]", (long)d->dims->extents[k]);
    }
    ob_puts((cast + ")").c_str(), ob);
}

// The bounds of dimension k of the target (and, past its last dimension, the CHARACTER length).
static void upper_bound(const symbol *t, int k, outbuf *ob)
{
    if (k == sym_data(t)->ndims) write_element_length(t, ob);
    else if (descriptor_array(t)) ob_puts(strf("%s.u%d", cref(t, -1), k).c_str(), ob);
    else genexpr(sym_data(t)->dims->upper[k], 1, ob);
}

static void lower_bound(const symbol *t, int k, outbuf *ob)
{
    const xnode *lower = k < sym_data(t)->ndims ? sym_data(t)->dims->lower[k] : nullptr;
    if (k < sym_data(t)->ndims && descriptor_array(t)) ob_puts(strf("%s.l%d", cref(t, -1), k).c_str(), ob);
    else if (lower) genexpr(lower, 1, ob);
    else ob_putc('1', ob);
}

// pa.p = ta; then pa.u0 = 10;  pa.l0 = 1; for each dimension, on lines of their own.
static void array_pointer(const symbol *p, const xnode *t, outbuf *ob)
{
    bool braces = logif_body();
    if (braces) {
        ob_putc('{', ob);
        ob_putc('\n', ob);
        newline_indent(0, ob);
    }
    ob_puts(cref(p, 0), ob);
    emit_spaced("=", ob);
    if (t->type == F_CHAR) {
        ob_puts("(char*)", ob);
        ob_puts(cref(t->sym, 1), ob);
    } else {
        trailing_dims_cast(t->sym, ob);
        gen_byref(t, ob);
    }
    ob_putc(';', ob);
    std::string desc = cref(p, -1);
    int bounds = sym_data(t->sym)->ndims + (t->type == F_CHAR ? 1 : 0);
    for (int k = 0; k < bounds; k++) {
        ob_putc('\n', ob);
        newline_indent(0, ob);
        ob_puts(strf("%s.u%d = ", desc.c_str(), k).c_str(), ob);
        upper_bound(t->sym, k, ob);
        ob_puts(strf(";  %s.l%d = ", desc.c_str(), k).c_str(), ob);
        lower_bound(t->sym, k, ob);
        ob_putc(';', ob);
    }
    if (braces) {
        ob_putc('\n', ob);
        newline_indent(0, ob);
        ob_putc('}', ob);
    }
}

void pointer_assign(const xnode *p, outbuf *ob)
{
    xnode *t = parse_expr();
    check_sides(p, t);
    newline_indent(0, ob);
    if (whole_array(p)) {
        array_pointer(p->sym, t, ob);
        return;
    }
    ob_puts(strf("%s = ", cref(p->sym, 0)).c_str(), ob);
    if (t->type == F_CHAR) gen_chraddr(t, ob);
    else gen_byref(t, ob);
    ob_putc(';', ob);
}
