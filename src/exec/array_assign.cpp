// src/exec/array_assign.cpp - assignment to a whole array (-FX=9): the copy of an array of the same
// shape, and a scalar value stored into every element.
#include <string>

#include "diag/diag.h"
#include "exec/assign.h"
#include "exec/assign_parts.h"
#include "expr/genexpr.h"
#include "expr/xtree.h"
#include "options/settings.h"
#include "output/outbuf.h"
#include "stmt/routine.h"
#include "symbols/arrays.h"
#include "symbols/temps.h"

// The C name of a symbol's storage, kept (cref's text lasts until its next call). An array
// reached through an offset vector (-OP=v) is named by its own storage, not by the vector.
static std::string name_of(const symbol *s)
{
    const dataobj *d = sym_data(s);
    return cref(s, d && (d->aflags & AF_OFFSETVEC) ? 0 : 1);
}

// An array whose C object is not its storage (sizeof tells nothing): a dummy argument, a
// pointer, an index macro or a descriptor.
static bool varying(const symbol *s)
{
    const dataobj *d = sym_data(s);
    return (s->flags & SF_DUMMY) || descriptor_array(s) || indexed_array(s) ||
           (d && (d->aflags & (AF_POINTER | AF_VARBOUNDS)));
}

// A = B: both arrays whole, of one type, shape and element length; one memcpy.
static void array_copy(const symbol *a, const symbol *b, outbuf *ob)
{
    if (varying(a) || varying(b)) error("array assignment between arrays of varying sizes");
    bool same_len = a->type != F_CHAR || a->chrlen == b->chrlen;
    if (sym_data(a)->nelem != sym_data(b)->nelem || !same_len)
        error("array assignment sizes are NOT identical");
    if (a->type != b->type) error("array assignment types are NOT identical");
    emit_space_after("memcpy(", ob);
    ob_puts(name_of(a).c_str(), ob);
    emit_space_after(",", ob);
    ob_puts(name_of(b).c_str(), ob);
    emit_space_after(",", ob);
    ob_puts(("sizeof(" + name_of(a) + ") );").c_str(), ob);
}

// The element count of the broadcast loop: from the storage size of a local array, else the
// array's element count text.
static void element_count(const symbol *a, outbuf *ob)
{
    if (varying(a)) {
        nelem_text(a, ob);
    } else if (a->type == F_CHAR) {
        ob_puts(("sizeof(" + name_of(a) + ")/").c_str(), ob);
        write_element_length(a, ob);
    } else {
        ob_puts(("sizeof(" + name_of(a) + ")/sizeof(" + typ_cname(a->type) + ")").c_str(), ob);
    }
}

// A = v: a typed pointer runs over the elements, a counter counts them down.
static void broadcast(const symbol *a, const xnode *value, outbuf *ob)
{
    symbol *p = getptrtmp(a->type), *k = gettmp(F_INT4);
    if (!p || !k) internal_error("array assignment: no temporary");
    std::string pn = name_of(p), kn = name_of(k);
    // Clean C: a CHARACTER array's elements are one run of characters.
    const char *cast = a->type == F_CHAR && opt_on(OPT_CT, 'c') ? "(char *)" : "";
    ob_puts(strf("for( %s=%s%s,%s=", pn.c_str(), cast, name_of(a).c_str(), kn.c_str()).c_str(), ob);
    element_count(a, ob);
    ob_puts(strf("; %s > 0; %s-- )\n", kn.c_str(), kn.c_str()).c_str(), ob);
    newline_indent(1, ob);
    if (a->type == F_CHAR) {
        char_element_copy(p, a, value, ob);
        return;
    }
    xnode *element = snode(XN_CTEXT, a->type, ("*" + pn + "++").c_str());
    assgncod(bnode(XN_ASSIGN, element, const_cast<xnode *>(value)), ob);
}

void array_assign(const xnode *asg, outbuf *ob)
{
    const symbol *a = asg->left->sym;
    const xnode *r = asg->right;
    if (r->code == XN_ARRAY && (r->xflags & XF_WHOLE)) array_copy(a, r->sym, ob);
    else broadcast(a, r, ob);
}
