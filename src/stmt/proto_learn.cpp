// src/stmt/proto_learn.cpp - -PRO: a routine's prototype learned from its own argument list at
// END, with by-value slots for the scalars it never stores into, checked against what calls and
// earlier prototypes said; without -PRO, the records of the routines the C file defined so far.
#include <string>
#include <unordered_map>

#include "diag/diag.h"
#include "options/settings.h"
#include "stmt/prototypes.h"
#include "stmt/units.h"
#include "symbols/arrays.h"
#include "symbols/symbol.h"
#include "symbols/typestmt.h"

// Builds prototype records from a routine's own dummy arguments at its definition. dummy_slot
// decides each slot's form and keeps the unpromoted type in addr_type, so by-value slots can later
// be turned back into by-address ones. proto_note_definition stores these records in a per-file
// table that later calls look up by name. proto_learn_definition compares the new slots with any
// fixed record and warns at most once per kind, then replaces the record unless it is read-only.
static int own_type(const symbol *s) { return s->type ? s->type : typ_default_int(); }

// An indexed array, an offset-vector array or any extent after the first that is 0 (unknown) makes
// the slot a pointer to elements; character arrays never get PA_POINTER.
static proto_slot array_slot(const symbol *s)
{
    proto_slot a;
    a.word = own_type(s);
    const dataobj *d = sym_data(s);
    a.ndims = d ? d->ndims : 0;
    bool pointer = indexed_array(s) || (d && (d->aflags & AF_OFFSETVEC));
    for (int k = 0; k < a.ndims && k < PROTO_MAX_DIMS; ++k) {
        a.extents[k] = d->dims ? d->dims->extents[k] : 0;
        if (k > 0 && a.extents[k] == 0) pointer = true;
    }
    if (pointer && s->type != F_CHAR) a.word |= PA_POINTER;
    return a;
}

// A scalar never stored into (no SF_SET) goes by value with a promoted type unless -PRO=a. A
// character dummy goes by value only when its length is CHRLEN_STRING. addr_type always keeps the
// unpromoted own type.
static proto_slot dummy_slot(const entry_point *ep, const symbol *s)
{
    proto_slot a;
    if (s == ep->value && s->type == F_INT2 && (s->flags & SF_DUMMY)) a.word = F_INT2 | PA_ALTRET;
    else if (s->type == F_RECORD) a.word = F_RECORD;
    else if (s->cls == CL_PROC) a.word = (uint16_t)(PA_PROC | (s->type ? typ_promote(s->type) : F_SUBR));
    else if (s->cls == CL_ARRAY) a = array_slot(s);
    else if (s->type == F_CHAR) a.word = (uint16_t)(F_CHAR | (s->chrlen == CHRLEN_STRING ? PA_BYVAL : 0));
    else if ((s->flags & SF_SET) || opt_on(OPT_PRO, 'a')) a.word = (uint16_t)own_type(s);
    else a.word = (uint16_t)(typ_promote(own_type(s)) | PA_BYVAL);
    a.addr_type = (uint8_t)own_type(s);
    return a;
}

// Keyed by routine name, so a later definition of the same name replaces the earlier record;
// reset_file_definitions empties it.
static std::unordered_map<std::string, prototype> file_definitions;

void proto_note_definition(const entry_point *ep)
{
    prototype &p = file_definitions[ep->proc->name];
    p = prototype{};
    p.name = ep->proc->name;
    for (int k = 0; k < ep->count; ++k) {
        proto_slot a = dummy_slot(ep, ep->args[k]);
        // The recorded definition takes every non-character scalar by address: the by-value word
        // is replaced by its unpromoted addr_type.
        if ((a.word & PA_BYVAL) && slot_type(a) != F_CHAR) a.word = a.addr_type;
        p.args.push_back(a);
    }
    p.nargs = (uint8_t)ep->count;
    int result = ep->proc->type ? typ_promote(ep->proc->type) : F_SUBR;
    p.flags = (uint16_t)(PF_ARGINFO | PF_DEF | result);
    proto_run_note_definition(p);
}

prototype *proto_file_definition(const char *name)
{
    auto it = file_definitions.find(name);
    return it == file_definitions.end() ? nullptr : &it->second;
}

void reset_file_definitions() { file_definitions.clear(); }

// A read-only record is marked passed but keeps its slots; otherwise each non-character by-value
// slot with a known addr_type goes back to by-address.
void proto_passed(prototype *p)
{
    p->passed = true;
    if (p->flags & PF_READONLY) return;
    for (proto_slot &a : p->args)
        if ((a.word & PA_BYVAL) && slot_type(a) != F_CHAR && a.addr_type)
            a.word = a.addr_type;
}

// The first extent is not compared, since only the outer C dimension may differ; compare checks
// the type bits separately.
static bool same_shape(const proto_slot &a, const proto_slot &b)
{
    if ((a.word & ~PA_TYPE) != (b.word & ~PA_TYPE) || a.ndims != b.ndims) return false;
    for (int k = 1; k < a.ndims; ++k)
        if (a.extents[k] != b.extents[k]) return false;
    return true;
}

// One warning of each kind per routine.
static void compare(const prototype *p, const std::vector<proto_slot> &now)
{
    bool shape = false, type = false;
    for (size_t k = 0; k < now.size() && k < p->args.size(); ++k) {
        shape |= !same_shape(p->args[k], now[k]);
        type |= slot_type(p->args[k]) != slot_type(now[k]);
    }
    const char *name = p->name.c_str();
    if (shape) warn1f("function %s() differs with prior call or prototype", name);
    if (type) warn1f("function %s() arg type(s) differ w/prior call or prototype", name);
    if ((shape || type) && (p->flags & PF_READONLY)) warn1("local function differs w/library prototype, expect C errors");
}

void proto_learn_definition(const entry_point *ep)
{
    const symbol *proc = ep->proc;
    prototype *p = proto_lookup(proc->name);
    if (!p) p = proto_enter(proc->name);
    std::vector<proto_slot> now;
    for (int k = 0; k < ep->count; ++k) now.push_back(dummy_slot(ep, ep->args[k]));
    // A count that differs from a fixed record that is not itself a definition gets only the shape
    // warning.
    if (proto_fixed(p) && p->nargs == ep->count) compare(p, now);
    else if (proto_fixed(p) && !(p->flags & PF_DEF))
        warn1f("function %s() differs with prior call or prototype", proc->name);
    // A library record stays as it was read, though the warnings above still report the
    // differences.
    if (p->flags & PF_READONLY) return;
    p->args = now;
    p->nargs = (uint8_t)ep->count;
    int result = proc->type ? typ_promote(proc->type) : F_SUBR;
    // Clearing the old result type and PF_EMPTY lets this definition's result and argument list
    // take over.
    p->flags = (uint16_t)((p->flags & ~(PF_TYPE | PF_EMPTY)) | PF_ARGINFO | PF_DEF | result);
    p->in_c = true;
    // A procedure passed before its definition keeps every scalar by address.
    if (p->passed) proto_passed(p);
}
