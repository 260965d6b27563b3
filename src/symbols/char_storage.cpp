// src/symbols/char_storage.cpp - the CHARACTER storage rule: which CHARACTER names are held as
// fixed-length arrays without NUL (SF_FIXSTR) and which as NUL-terminated C strings.
#include "diag/diag.h"
#include "symbols/decl_links.h"
#include "symbols/typestmt.h"

void setchrargs(symbol *s)
{
    if (s->type != F_CHAR || !(s->flags & SF_DUMMY)) {
        internal_warningf("setchrargs:!chararg: %s", s->name);
        return;
    }
    if (s->chrlen != CHRLEN_STRING) s->flags |= SF_FIXSTR;
    if (s->cls == CL_ARRAY) {
        if (dataobj *d = sym_data(s)) d->aflags |= AF_INDEXED;
        s->flags |= SF_MACRO | SF_BYADDR;
    }
}

// A function's value of such a length is not one: it is held like a CHARACTER*(*) function's.
bool chr_automatic(const symbol *s)
{
    bool object = s->cls == CL_VAR || s->cls == CL_ARRAY || s->cls == CL_DATA || s->cls == CL_NONE;
    if (s->type != F_CHAR || s->chrlen != CHRLEN_ASSUMED || !s->lenexpr || !object) return false;
    for (int i = 0; i < entry_count(); i++)
        if (entry_value(i) == s) return false;
    return true;
}

void chr_automatic_check(symbol *s)
{
    if (!chr_automatic(s) || (s->flags & SF_DUMMY)) return;
    const dataobj *d = sym_data(s);
    if (!d || !(d->common || d->equiv || (d->oflags & (OF_DATAINIT | OF_EQROOT)))) return;
    error_continue(strf("CHARACTER length of %s must be constant: it is in COMMON, EQUIVALENCE or DATA", s->name));
    s->chrlen = 1;
    s->lenexpr = nullptr;
}

// Fixed length: length 1, arrays, dummies (through setchrargs), COMMON and EQUIVALENCE members,
// Fortran 90 POINTERs and Cray pointees. A local CHARACTER*n scalar with n other than 1 stays
// NUL-terminated.
void char_storage(symbol *s)
{
    if (s->type != F_CHAR) return;
    if (s->flags & SF_DUMMY) {
        setchrargs(s);
        return;
    }
    const dataobj *d = sym_data(s);
    bool shared = d && (d->common || d->equiv || (d->oflags & OF_EQROOT) ||
                        (d->aflags & (AF_POINTER | AF_POINTEE)));
    if (s->chrlen == 1 || s->cls == CL_ARRAY || shared) s->flags |= SF_FIXSTR;
}
