// src/symbols/offset_vectors.cpp - -OP=v: one-dimensional arrays reached through a pointer to
// their element 0 minus one, so that a subscript needs no reduction.
#include <string>

#include "diag/diag.h"
#include "expr/xtree.h"
#include "options/settings.h"
#include "output/outbuf.h"
#include "stmt/units.h"
#include "symbols/arrays.h"

// One dimension, lower bound 1, not CHARACTER, not a RECORD, not a pointer or descriptor.
static bool eligible(const symbol *s)
{
    const dataobj *d = sym_data(s);
    if (s->cls != CL_ARRAY || !d || !d->dims || d->ndims != 1) return false;
    if (s->type == F_CHAR || s->type == F_RECORD) return false;
    if (d->aflags & (AF_POINTER | AF_INDEXED | AF_CRAYPTR | AF_POINTEE)) return false;
    if (d->oflags & OF_ALLOCATABLE) return false;
    const xnode *lower = d->dims->lower[0];
    // A missing lower bound means 1; otherwise only a constant bound of 1 qualifies.
    return !lower || (isconst(lower, false) && eval_lexpr64(lower) == 1);
}

void plan_offset_vectors()
{
    // Without -OP=v no array is marked, and write_offset_vectors writes nothing.
    if (!opt_on(OPT_OP, 'v')) return;
    for (int i = 1; i <= nsymbols; i++)
        if (eligible(symbols[i])) sym_data(symbols[i])->aflags |= AF_OFFSETVEC;
}

static bool has_vector(const symbol *s)
{
    const dataobj *d = sym_data(s);
    if (s->cls != CL_ARRAY || !d || !(d->aflags & AF_OFFSETVEC)) return false;
    // With -OP=n an unused array gets no vector.
    return !opt_on(OPT_OP, 'n') || (s->flags & SF_USED);
}

// "float *const V = &v[0] - 1;"
void write_offset_vectors(outbuf *ob)
{
    bool verbose = opt_on(OPT_S, 'v');
    bool first = true;
    for (int i = 1; i <= nsymbols; i++) {
        const symbol *s = symbols[i];
        if (!has_vector(s)) continue;
        // In verbose mode a header comes before the first vector and a closing marker after the
        // last; otherwise only the first vector carries a trailing comment.
        if (first && verbose) {
            decl_indent(ob);
            ob_puts("/*OFFSET Vectors w/subscript range: 1 to dimension*/\n", ob);
        }
        std::string pointer = cref(s, 1);
        std::string array = cref(s, 0);
        const char *comment = first && !verbose ? " /*offset Vector; subscript starts at 1*/" : "";
        decl_indent(ob);
        // V[1] then reaches v[0], so a subscript from 1 to the dimension is used as written.
        ob_puts(strf("%s *const %s = &%s[0] - 1;%s\n", typ_cname(s->type), pointer.c_str(), array.c_str(), comment).c_str(), ob);
        first = false;
    }
    if (!first && verbose) {
        decl_indent(ob);
        ob_puts("/* end of OFFSET VECTORS */\n", ob);
    }
}
