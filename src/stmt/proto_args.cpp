// src/stmt/proto_args.cpp - the arguments of one call against the callee's prototype: the form
// checks and their warnings, the conversion of each argument cell to the form the prototype
// declares, and (-PRO) learning a prototype from the calls of a procedure not yet defined.
#include <cstring>

#include "diag/diag.h"
#include "expr/xtree.h"
#include "options/settings.h"
#include "stmt/prototypes.h"
#include "symbols/arrays.h"
#include "symbols/symbol.h"
#include "symbols/typestmt.h"

namespace {

// What an actual argument is.
enum arg_form { FM_NONE, FM_SCALAR, FM_ARRAY, FM_EXPR, FM_PROC, FM_ALTRET, FM_RECORD, FM_CHAR };

const char *const form_words[] = {"", "scalar", "entire array", "expression", "function",
                                  "alternate return", "record structure", "character"};

xnode *&cell_expr(xnode *cell)
{
    return cell->left && cell->left->code == XN_COMMENT ? cell->left->right : cell->left;
}

arg_form form_of(const xnode *e)
{
    if (!e) return FM_NONE;
    if (e->code == XN_ALTRET) return FM_ALTRET;
    if (xn_proc_name(e)) return FM_PROC;
    if (e->type == F_RECORD) return FM_RECORD;
    if (e->type == F_CHAR) return FM_CHAR;
    if (e->code == XN_ARRAY && xn_has(e, XF_WHOLE)) return FM_ARRAY;
    if (e->code == XN_VAR || e->code == XN_ARRAY) return FM_SCALAR;
    return FM_EXPR;
}

bool scalar_by_value(const proto_slot &a)
{
    return (a.word & PA_BYVAL) && slot_type(a) != F_CHAR && a.ndims == 0 &&
           !(a.word & (PA_PROC | PA_ALTRET | PA_POINTER));
}

// The array shape of a whole-array argument in C order.
proto_slot array_shape(const symbol *s)
{
    proto_slot a;
    const dataobj *d = sym_data(s);
    if (!d) return a;
    a.ndims = d->ndims;
    for (int k = 0; k < d->ndims && k < PROTO_MAX_DIMS; ++k) a.extents[k] = d->dims ? d->dims->extents[k] : 0;
    return a;
}

bool same_dims(const proto_slot &a, const proto_slot &b)
{
    if (a.ndims != b.ndims) return false;
    for (int k = 1; k < a.ndims; ++k)
        if (a.extents[k] && b.extents[k] && a.extents[k] != b.extents[k]) return false;
    return true;
}

// The form check: the warning for an argument that does not fit its slot; false when none.
bool form_mismatch(const proto_slot &a, const xnode *cell, const xnode *e, arg_form f)
{
    std::string msg;
    if (cell->code == XN_ARGDESCR && slot_type(a) != F_DESCR) msg = "not expecting %DESCR() argument";
    else if (f == FM_PROC && !(a.word & PA_PROC)) msg = "not expecting function/intrinsic argument";
    else if ((a.word & PA_PROC) && f != FM_PROC) msg = std::string("expecting function addr argument - not ") + form_words[f];
    else if ((a.word & PA_ALTRET) && f != FM_ALTRET) msg = std::string("expecting alt. return argument - not ") + form_words[f];
    else if (a.ndims > 0 && (f == FM_EXPR || f == FM_ALTRET)) msg = std::string("expecting array argument - not ") + form_words[f];
    else if (a.ndims > 0 && f == FM_ARRAY && !same_dims(a, array_shape(e->sym))) msg = "differing array dimensions in argument";
    else if (scalar_by_value(a) && (f == FM_RECORD || f == FM_ARRAY || f == FM_ALTRET))
        msg = std::string("expecting scalar pbv argument - not ") + form_words[f];
    if (msg.empty()) return false;
    warn1(msg);
    return true;
}

// Outside -PRO the call is written against the prototype: a form that C cannot take there is
// an error of the statement.
void form_error(const proto_slot &a, const xnode *cell, arg_form f, int argno, const symbol *proc)
{
    if (cell->code == XN_ARGVAL || cell->code == XN_ARGDESCR) return;
    std::string where = strf("in arg #%d of %s()", argno, proc->name);
    if ((a.word & PA_PROC) && f != FM_PROC) errorf("expecting function/intrinsic to be passed %s", where.c_str());
    if ((a.word & PA_ALTRET) && f != FM_ALTRET) error("expecting alternate return");
    if (a.ndims > 0 && (f == FM_EXPR || f == FM_ALTRET)) errorf("expecting array argument %s", where.c_str());
    if (!scalar_by_value(a)) return;
    if (f == FM_ARRAY || f == FM_ALTRET) errorf("expecting scalar argument %s", where.c_str());
    if (f == FM_RECORD) errorf("record (structure) can't be passed by value to scalar %s", where.c_str());
    if (f == FM_CHAR) error("string can't be passed by value to scalar");
}

void type_check(const proto_slot &a, const xnode *e, arg_form f, int argno, const symbol *proc)
{
    if (f == FM_PROC || f == FM_ALTRET || f == FM_RECORD || e->code == XN_HOLL || !e->type) return;
    if (a.word & (PA_PROC | PA_ALTRET | PA_GLOBALREF) || slot_type(a) == F_DESCR) return;
    int type = (a.word & PA_BYVAL) && slot_type(a) != F_CHAR ? typ_promote(e->type) : e->type;
    typ_compare(slot_type(a), type, strf("in arg #%d of %s()", argno, proc->name).c_str());
}

void mark_stored(xnode *e)
{
    xnode *obj = e && e->code == XN_SUBSTR ? e->right : e;
    if (obj && (obj->code == XN_VAR || obj->code == XN_ARRAY) && obj->sym) obj->sym->flags |= SF_SET;
}

bool multi_dimensional(const symbol *s)
{
    const dataobj *d = sym_data(s);
    return d && d->ndims > 1 && !indexed_array(s);
}

// Clean C: data passed by address whose C pointer type may differ from the parameter's (another
// type, or arrays of another shape) goes as (void *).
bool any_pointer(const proto_slot &a, const xnode *e, arg_form f)
{
    int type = slot_type(a);
    if (!opt_on(OPT_CT, 'c') || (a.word & (PA_PROC | PA_ALTRET | PA_BYVAL | PA_GLOBALREF))) return false;
    if (type == F_CHAR || type == F_RECORD || type == F_DESCR) return false;
    if (f != FM_ARRAY && f != FM_SCALAR && f != FM_EXPR) return false;
    bool rows = a.ndims > 1 && !(a.word & PA_POINTER);
    return e->type != type || rows || (f == FM_ARRAY && multi_dimensional(e->sym));
}

// A fixed prototype decides how the argument travels.
void convert(const proto_slot &a, xnode *cell, arg_form f)
{
    xnode *&e = cell_expr(cell);
    if (cell->code == XN_ARGVAL || cell->code == XN_ARGDESCR) return;
    int type = slot_type(a);
    if (type == F_DESCR && (f == FM_SCALAR || f == FM_ARRAY || f == FM_CHAR || f == FM_EXPR)) {
        warn1("%DESCR() argument expected, (so added)");
        cell->code = XN_ARGDESCR;
        return;
    }
    if (scalar_by_value(a) && (f == FM_SCALAR || f == FM_EXPR)) {
        cell->code = XN_ARGVAL;
        if (e->type != type) e = unode(XN_CAST, type, e);
        cell->type = (uint8_t)type;
        return;
    }
    if (type == F_CHAR && !(a.word & PA_PROC)) {
        if ((a.word & PA_BYVAL) && f == FM_CHAR) cell->code = XN_ARGSTR;
        else if (f == FM_SCALAR || f == FM_ARRAY) cell->type = F_CHAR;
    } else if (f == FM_CHAR && !(a.word & PA_PROC)) {
        cell->type = (uint8_t)type;
    }
    if (!(a.word & PA_BYVAL)) mark_stored(e);
    if (any_pointer(a, e, f)) cell->xflags |= XF_ANYPTR;
}

// ---- Learning --------------------------------------------------------------------------------------

int known_type(int t) { return t && strcmp(typ_cname(t), "?ctype?") != 0 ? t : 0; }

// The result type a procedure argument's slot records: an intrinsic's own, a function's promoted.
int procedure_type(const xnode *e)
{
    int t = known_type(e->code == XN_FUNC ? e->sym->type : e->type);
    return t ? typ_promote(t) : F_SUBR;
}

// What one call of a routine outside the run lends it (clean C): everything by address but a
// %VAL; an array as a pointer to its elements; a procedure with its own result type.
proto_slot run_slot(const xnode *cell, const xnode *e, arg_form f, int type)
{
    proto_slot a;
    switch (f) {
    case FM_PROC: {
        int result = known_type(e->code == XN_FUNC ? e->sym->type : e->type);
        a.word = (uint16_t)(PA_PROC | (result ? result : F_SUBR));
        break;
    }
    case FM_ALTRET: a.word = F_INT2 | PA_ALTRET; break;
    case FM_RECORD: a.word = F_RECORD; break;
    case FM_ARRAY: a.word = (uint16_t)(type | PA_POINTER); break;
    case FM_CHAR: a.word = F_CHAR; break;
    default: a.word = (uint16_t)(cell->code == XN_ARGVAL ? type | PA_BYVAL : type);
    }
    a.addr_type = (uint8_t)type;
    return a;
}

proto_slot learned_slot(const xnode *cell, const xnode *e, arg_form f)
{
    proto_slot a;
    int type = e ? known_type(e->type) : 0;
    if (!type || (e && e->code == XN_HOLL)) type = typ_default_int();
    bool by_value = cell->code == XN_ARGVAL || (f == FM_EXPR && !opt_on(OPT_PRO, 'a'));
    if (proto_run_learning()) return run_slot(cell, e, f, type);
    switch (f) {
    case FM_PROC: a.word = (uint16_t)(PA_PROC | procedure_type(e)); break;
    case FM_ALTRET: a.word = F_INT2 | PA_ALTRET; break;
    case FM_RECORD: a.word = F_RECORD; break;
    case FM_ARRAY: a = array_shape(e->sym); a.word = (uint16_t)type; break;
    case FM_CHAR: a.word = F_CHAR; break;
    default: a.word = (uint16_t)(by_value ? typ_promote(type) | PA_BYVAL : type);
    }
    a.addr_type = (uint8_t)type;
    return a;
}

// A later call can make a by-value slot by-address (a variable is passed); never the reverse.
void widen(proto_slot &old, const proto_slot &now)
{
    if (old.word & PA_BYVAL && !(now.word & PA_BYVAL) && slot_type(old) != F_CHAR)
        old.word = (uint16_t)((old.word & ~PA_BYVAL & ~PA_TYPE) | slot_type(now));
}

bool learning(const prototype *p)
{
    return opt_given(OPT_PRO) && !(p->flags & (PF_DEF | PF_READONLY | PF_EMPTY));
}

prototype *record_of(const symbol *s)
{
    return s && s->cls == CL_PROC && !(s->flags & SF_DUMMY) ? (prototype *)s->obj : nullptr;
}

// Where the record of a call comes from.
enum record_source { RS_NONE, RS_OWN, RS_FILE, RS_RUN };

// The procedure's own record, else the record of its definition earlier in this C file, else
// (clean C) what the run knows of it.
prototype *record_for_call(const symbol *s, record_source &from)
{
    prototype *p = record_of(s);
    from = p ? RS_OWN : RS_NONE;
    if (p || !s || s->cls != CL_PROC || (s->flags & SF_DUMMY)) return p;
    if ((p = proto_file_definition(s->name))) from = RS_FILE;
    else if ((p = proto_run_lookup(s->name))) from = RS_RUN;
    return p;
}

bool outside_table(const symbol *s)
{
    return !record_of(s) && s->cls == CL_PROC && !(s->flags & SF_DUMMY);
}

void learn(prototype *p, int argno, const xnode *cell, const xnode *e, arg_form f)
{
    proto_slot now = learned_slot(cell, e, f);
    if (p->flags & PF_ARGINFO) {
        if (argno <= p->nargs) widen(p->args[argno - 1], now);
        return;
    }
    proto_slot pad;
    pad.word = (uint16_t)typ_default_int();
    while ((int)p->args.size() < argno - 1) p->args.push_back(pad);
    if ((int)p->args.size() == argno - 1 && argno <= PROTO_MAX_ARGS) p->args.push_back(now);
}

// A procedure passed as an argument; its record is made when it has none yet.
void passed_procedure(symbol *s)
{
    if (s->flags & SF_DUMMY) return;
    prototype *p = proto_lookup(s->name);
    if (!p) p = proto_enter(s->name);
    proto_passed(p);
}

}  // namespace

bool proto_arg(symbol *proc, int argno, xnode *cell)
{
    xnode *e = cell_expr(cell);
    arg_form f = form_of(e);
    if (f == FM_PROC && e->code == XN_FUNC && opt_given(OPT_PRO)) passed_procedure(e->sym);
    if (proto_run_learning() && outside_table(proc))
        proto_run_note_arg(proc->name, argno, learned_slot(cell, e, f));
    record_source from;
    prototype *p = record_for_call(proc, from);
    bool own = from == RS_OWN;
    if (!p || (p->flags & PF_EMPTY)) return false;
    // What the run learned is checked by nobody: the C compiler sees its definition.
    if (proto_fixed(p) && argno <= p->nargs && f != FM_NONE && from != RS_RUN) {
        const proto_slot &a = p->args[argno - 1];
        if (own && !opt_given(OPT_PRO)) form_error(a, cell, f, argno, proc);
        // Against a definition only the types are reported: FORTRAN lets the forms differ.
        if (!own || !form_mismatch(a, cell, e, f)) type_check(a, e, f, argno, proc);
    }
    if (learning(p)) {
        learn(p, argno, cell, e, f);
        return false;
    }
    if (!proto_fixed(p) || argno > p->nargs || f == FM_NONE) return false;
    convert(p->args[argno - 1], cell, f);
    return true;
}

void proto_count(symbol *proc, int count)
{
    if (proto_run_learning() && outside_table(proc))
        proto_run_note_count(proc->name, count, proc->type ? typ_promote(proc->type) : F_SUBR);
    record_source from;
    prototype *p = record_for_call(proc, from);
    bool own = from == RS_OWN;
    if (!p || (p->flags & PF_EMPTY) || from == RS_RUN) return;  // another count: a cast call
    if (proto_fixed(p)) {
        // The C definition earlier in the file takes no other count.
        if (p->nargs != count && !own) errorf("differing number of arguments in %s() call", proc->name);
        if (p->nargs != count) warn1f("differing number of arguments in %s() call", proc->name);
        return;
    }
    if (!learning(p)) return;
    proto_slot pad;
    pad.word = (uint16_t)typ_default_int();
    while ((int)p->args.size() < count && p->args.size() < PROTO_MAX_ARGS) p->args.push_back(pad);
    p->nargs = (uint8_t)p->args.size();
    p->flags |= PF_ARGINFO;
}
