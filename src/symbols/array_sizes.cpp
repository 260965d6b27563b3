// src/symbols/array_sizes.cpp - what other modules ask of an array's size: its element count as
// C text, its storage in units and bytes, and the offset of a constant element.
#include <string>

#include "diag/diag.h"
#include "expr/genexpr.h"
#include "expr/xtree.h"
#include "output/outbuf.h"
#include "symbols/arrays.h"
#include "symbols/decl_links.h"

bool assumed_size(const symbol *s)
{
    const dataobj *d = sym_data(s);
    return d && d->dims && d->ndims > 0 && d->dims->upper[0] && d->dims->upper[0]->code == XN_STAR;
}

void nelem_text(const symbol *s, outbuf *ob)
{
    if (assumed_size(s)) errorf("assumed-size array %s used whole: its size is not known", s->name);
    if (descriptor_array(s)) {
        ob_puts(("NELEM_" + std::string(cref(s, 1))).c_str(), ob);
        return;
    }
    genexpr(elem_count_tree(s), 1, ob);
}

// The size of a name is not known here: a dummy array, an array reached through a macro, an
// assumed CHARACTER length.
static long unknown_size(const symbol *s)
{
    internal_warningf("carray_siz:al: %s", s->name);
    return 1;
}

long storage_units(const symbol *s)
{
    const dataobj *d = sym_data(s);
    long elements = 1;
    if (s->cls == CL_ARRAY) {
        bool reached_by_pointer = (s->flags & SF_DUMMY) || indexed_array(s) || descriptor_array(s);
        if (!d || reached_by_pointer || d->nelem <= 0) return unknown_size(s);
        elements = d->nelem;
    }
    if (s->type != F_CHAR) return elements;
    if (s->chrlen < 1 || s->chrlen > CHRLEN_MAX) return unknown_size(s);
    return elements * (s->chrlen + ((s->flags & SF_FIXSTR) ? 0 : 1));
}

long storage_bytes(const symbol *s)
{
    long units = storage_units(s);
    if (s->type == F_RECORD) return units * struct_size(s);
    return s->type == F_CHAR ? units : units * typ_size(s->type);
}

long const_offset(const symbol *s, const xnode *subs)
{
    const dataobj *d = sym_data(s);
    const dimrec *r = d ? d->dims : nullptr;
    if (!r || r->deferred) error("illegal subscript");
    long offset = 0;
    int k = 0;
    for (const xnode *cell = subs; cell && k < d->ndims; cell = cell->right, k++) {
        const xnode *lower = r->lower[k];
        if (!isconst(cell->left, false) || (lower && !isconst(lower, false))) error("illegal subscript");
        if (k > 0 && !r->extents[k]) error("illegal subscript");
        if (k > 0) offset *= r->extents[k];
        offset += eval_lexpr(cell->left) - (lower ? eval_lexpr(lower) : 1);
    }
    if (offset < 0) error("illegal subscript");
    return s->type == F_CHAR ? offset * s->chrlen : offset;
}
