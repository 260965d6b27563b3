// src/symbols/evaldecls.cpp - settling a routine's names before its declarations are written:
// classes, implicit types, procedure result types, storage of SAVEd names, unused names.
#include <algorithm>
#include <cstring>

#include "diag/diag.h"
#include "input/function_scan.h"
#include "options/settings.h"
#include "symbols/arrays.h"
#include "symbols/decl_links.h"
#include "symbols/symbol.h"
#include "symbols/typestmt.h"

static bool is_entry_point(const symbol *s)
{
    for (int i = 0; i < entry_count(); i++)
        if (entry_symbol(i) == s) return true;
    return false;
}

static void settle_proc(symbol *s, bool drop_unused)
{
    if (s->type == F_NONE) {
        // A name only passed on is a subroutine, unless the run defines a FUNCTION of that name.
        if (is_entry_point(s) || run_defines_function(s->name)) implicit_type(s);
        else s->type = F_SUBR;
    }
    if (s->type != F_SUBR) s->type = (uint8_t)typ_promote(s->type);
    if (drop_unused && !(s->flags & SF_USED)) s->flags &= ~SF_DECL;
}

// An unclassified name or one of unknown shape is a scalar variable by now.
static void settle_shape(symbol *s)
{
    if (!s->obj) s->obj = new_dataobj();
    s->cls = CL_VAR;
    if (s->cname) return;
    if (opt_on(OPT_S, 'y')) shroud_name(s);
    else fixstr_suffix(s);
}

static void check_array(const symbol *s, const dataobj *d)
{
    // Variable bounds: dummies, allocated arrays, and Cray pointees (storage of someone else's).
    bool reached = (s->flags & SF_DUMMY) || (d->oflags & OF_ALLOCATED) || (d->aflags & AF_POINTEE);
    if (automatic_array(s)) {
        if (sym_data(s)->oflags & (OF_STATIC | OF_DATAINIT))
            error_continue(strf("array \"%s\" declared w/variable dimensions", s->name));
        return;
    }
    if ((d->aflags & AF_VARBOUNDS) && !reached) {
        error_continue(strf("array \"%s\" declared w/variable dimensions", s->name));
        return;
    }
    if (!(d->oflags & OF_ALLOCATABLE)) return;
    if (!(d->oflags & OF_ALLOCATED)) warn1f("array %s was not allocated", s->name);
    if (!(d->oflags & OF_DEALLOCATED)) warn1f("array %s was not DEallocated", s->name);
}

// A local array of more than 64 KiB has static storage, as gfortran gives it: a program's stack
// would not hold a few of them. -ALLOC, when given, puts them on the heap instead.
static bool big_local_array(const symbol *s, const dataobj *d)
{
    if (s->cls != CL_ARRAY || (s->flags & SF_DUMMY) || opts.alloc_kb > 0) return false;
    if (automatic_array(s) || chr_automatic(s)) return false;
    if (d->oflags & (OF_STGCLASS | OF_ALLOCATABLE)) return false;
    if (d->aflags & (AF_POINTER | AF_POINTEE | AF_VARBOUNDS)) return false;
    return storage_bytes(s) > 65536;
}

static void settle_data(symbol *s, bool save_all, bool drop_unused)
{
    if (s->cls == CL_NONE || s->cls == CL_DATA) settle_shape(s);
    if (s->type == F_NONE) implicit_type(s);
    if (!s->obj) {
        s->obj = new_dataobj();
        internal_warningf("evaldecls:0aux: %s", s->name);
    }
    dataobj *d = sym_data(s);
    if (s->cls == CL_ARRAY) check_array(s, d);
    if (d->common) return;
    if (drop_unused && !(s->flags & SF_USED)) {
        s->flags &= ~SF_DECL;
        return;
    }
    if (save_all && !(s->flags & SF_DUMMY) && s->type != F_SUBR && s->type != F_DESCR && !automatic_array(s) &&
        !(d->oflags & OF_STGCLASS))
        d->oflags |= OF_STATIC;
    if (big_local_array(s, d)) d->oflags |= OF_STATIC;
}

void evaldecls(bool save_all, bool drop_unused)
{
    if (opt_on(OPT_S, 'd'))
        std::stable_sort(symbols + 1, symbols + nsymbols + 1,
                         [](const symbol *a, const symbol *b) { return strcmp(a->name, b->name) < 0; });
    for (int i = 1; i <= nsymbols; i++) {
        symbol *s = symbols[i];
        if (s->cls == CL_PROC) settle_proc(s, drop_unused);
        else if (s->cls <= CL_VAR) settle_data(s, save_all, drop_unused);
    }
    for (int i = 0; i < entry_count(); i++) {
        symbol *value = entry_value(i);
        if (entry_symbol(i)->type == F_CHAR && sym_data(value)) sym_data(value)->oflags |= OF_STATIC;
    }
}
