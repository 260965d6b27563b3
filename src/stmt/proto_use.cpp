// src/stmt/proto_use.cpp - linking referenced and defined procedures to their prototypes, the
// list of procedures used without one (-V=u), and the links through which expressions, calls
// and unit headers reach the table.
#include <new>

#include "diag/diag.h"
#include "expr/expr_links.h"
#include "options/settings.h"
#include "output/outbuf.h"
#include "stmt/classify.h"
#include "stmt/prototypes.h"
#include "stmt/routine.h"
#include "stmt/units.h"
#include "symbols/symbol.h"
#include "symbols/typestmt.h"

static void count_unprototyped(const char *name)
{
    for (auto &u : protos.unprototyped)
        if (u.name == name) {
            ++u.count;
            return;
        }
    if (protos.unprototyped.size() == protos.unprototyped.capacity()) {
        try {
            protos.unprototyped.reserve(protos.unprototyped.size() + 10);
        } catch (const std::bad_alloc &) {
            memory_error("for UNprototyped functions");
        }
    }
    protos.unprototyped.push_back({name, 1});
}

// A typed procedure is compared with the record's result type; an untyped one takes it; under
// -PRO a record without result type takes the procedure's.
static void settle_result(symbol *s, prototype *p)
{
    int result = proto_type(p);
    if (result && s->type) typ_compare(typ_promote(s->type), result, "");
    else if (result) s->type = (uint8_t)result;
    else if (opt_given(OPT_PRO) && s->type) p->flags = (uint16_t)(p->flags | typ_promote(s->type));
}

void proto_use(symbol *s, bool definition)
{
    if (s->cls != CL_PROC || (s->flags & SF_DUMMY)) return;
    prototype *p = proto_lookup(s->name);
    bool pro = opt_given(OPT_PRO);
    if (!p && pro && (definition || !opt_on(OPT_PRO, 'f'))) {
        p = proto_enter(s->name);
        p->in_c = true;
    }
    if (!definition) s->obj = p;
    if (!p) {
        if (protos.in_use && !pro) {
            warn2f("NO prototype for function %s()", s->name);
            if (opt_on(OPT_V, 'u')) count_unprototyped(s->name);
        }
        return;
    }
    if (!opt_on(OPT_S, 'f') && p->in_c) s->flags &= ~SF_DECL;
    settle_result(s, p);
}

void proto_end_routine()
{
    if (rt.unit_kind != SC_FUNCTION && rt.unit_kind != SC_SUBROUTINE) return;
    for (int i = 0; i < ue.count; ++i) {
        proto_use(ue.ep[i]->proc, true);
        if (opt_given(OPT_PRO)) proto_learn_definition(ue.ep[i]);
        else proto_note_definition(ue.ep[i]);
    }
}

// ---- Links -----------------------------------------------------------------------------------------

static prototype *record_of(const symbol *s)
{
    return s && s->cls == CL_PROC && !(s->flags & SF_DUMMY) ? (prototype *)s->obj : nullptr;
}

static void use_reference(symbol *s) { proto_use(s, false); }

static bool has_fixed_prototype(const symbol *s)
{
    const prototype *p = record_of(s);
    return p && proto_fixed(p);
}

static bool dummy_by_value(const symbol *s) { return (s->flags & SF_DUMMY) && !(s->flags & SF_BYADDR); }

static proto_view find_for_unit(const symbol *proc)
{
    const prototype *p = proto_lookup(proc->name);
    if (!p) return {};
    return {true, (p->flags & PF_DEF) != 0, (p->flags & PF_READONLY) != 0, p->nargs};
}

// Under -PRO only a definition or a library prototype shapes a routine's own arguments; what
// calls taught is not yet the routine's.
static const proto_slot *header_slot(const symbol *proc, int position)
{
    const prototype *p = proto_lookup(proc->name);
    if (!p || !proto_fixed(p) || position >= p->nargs) return nullptr;
    if (opt_given(OPT_PRO) && !(p->flags & (PF_DEF | PF_READONLY))) return nullptr;
    return &p->args[position];
}

static proto_arg_view arg_for_unit(const symbol *proc, int position)
{
    const proto_slot *a = header_slot(proc, position);
    if (!a) return {};
    bool character = slot_type(*a) == F_CHAR && !(a->word & PA_PROC);
    bool by_value = (a->word & PA_BYVAL) && !character && a->ndims == 0 &&
                    !(a->word & (PA_PROC | PA_ALTRET | PA_POINTER));
    return {true, character, character && (a->word & PA_BYVAL), by_value};
}

// Clean C: what the run knows of a procedure the prototype table does not hold.
static const prototype *known_to_run(const symbol *proc)
{
    if (!opt_on(OPT_CT, 'c') || record_of(proc) || (proc->flags & SF_DUMMY)) return nullptr;
    const prototype *p = proto_file_definition(proc->name);
    return p ? p : proto_run_lookup(proc->name);
}

// Clean C declares every procedure with a prototype: (void) when nothing fixes its arguments,
// and its calls then go through a cast.
static bool arglist_for_declaration(const symbol *proc, outbuf *ob)
{
    const prototype *p = record_of(proc);
    if (!p) p = known_to_run(proc);
    if (p && proto_fixed(p)) write_prototype_params(p, ob);
    else if (opt_on(OPT_CT, 'c')) ob_puts("(void)", ob);
    else return false;
    return true;
}

static bool cast_call(const symbol *proc, int count)
{
    if (!opt_on(OPT_CT, 'c') || proc->cls != CL_PROC) return false;
    if (proc->flags & SF_DUMMY) return true;
    if (record_of(proc)) return false;
    const prototype *p = known_to_run(proc);
    return !p || !proto_fixed(p) ? count > 0 : p->nargs != count;
}

void install_prototype_links()
{
    xlink.proto_use = use_reference;
    xlink.has_prototype = has_fixed_prototype;
    xlink.proto_arg = proto_arg;
    xlink.proto_count = proto_count;
    xlink.cast_call = cast_call;
    xlink.dummy_by_value = dummy_by_value;
    ulink.proto_find = find_for_unit;
    ulink.proto_arg = arg_for_unit;
    ulink.proto_arglist = arglist_for_declaration;
}
