// src/expr/intrinsic_resolve.cpp - intrinsic names and calls: classifying a name as an
// intrinsic, choosing the specific of a call by its argument type, and checking and completing
// its argument list (the 0 of "one or two", the end marker of "two or more").
#include <cstring>

#include "diag/diag.h"
#include "expr/intrinsic.h"
#include "expr/xtree.h"
#include "options/settings.h"
#include "symbols/arrays.h"
#include "symbols/typestmt.h"

void intr_classify(symbol *s, void *record)
{
    drop_dataobj(s);
    s->cls = CL_INTRIN;
    s->obj = record;
    s->flags &= ~SF_DECL;
}

bool intr_lookup(symbol *s)
{
    if (intr_generic *g = intr_find_generic(s->name)) {
        intr_classify(s, g);
        s->type = F_GENERIC;
        return true;
    }
    intr_specific *f = intr_find_specific(s->name);
    if (!f) {
        intr_note_gated(s->name);
        return false;
    }
    intr_classify(s, f);
    if (s->type == F_NONE || s->type == F_GENERIC)
        s->type = f->rtype;
    else if (s->type != f->rtype)
        error("specific intrinsic built-in type disagrees w/decl'd type");
    return true;
}

bool inln_intrns(const symbol *s)
{
    if (!s->obj) internal_error("inln_intrns:!sip");
    if (s->type != F_GENERIC) return ((const intr_specific *)s->obj)->inln;
    const intr_specific *f = ((const intr_generic *)s->obj)->first;
    if (!f) internal_error("inln_intrns:!sip");
    return f->inln;
}

int spfargtyp(const symbol *s)
{
    if (s->type == F_GENERIC) return 0;
    if (!s->obj) internal_error("spfargtyp:!sip");
    return ((const intr_specific *)s->obj)->atype;
}

// The library functions of specifics whose arguments differ in type or are arrays.
static constexpr const char *mixed_arg_functions[] = {"jn", "yn", "kv_etime", "kv_dtime"};

bool intr_mixed_args(const symbol *s)
{
    if (s->type == F_GENERIC || !s->obj) return false;
    const char *cname = ((const intr_specific *)s->obj)->cname;
    for (const char *f : mixed_arg_functions)
        if (cname && strcmp(cname, f) == 0) return true;
    return false;
}

// BESJN(N, X) and BESYN(N, X) take the DOUBLE PRECISION specific for a DOUBLE PRECISION X.
static const intr_specific *double_form(const intr_specific *f, const xnode *first)
{
    static constexpr struct {
        const char *single, *dbl;
    } by_second_arg[] = {{"besjn", "dbesjn"}, {"besyn", "dbesyn"}};
    const xnode *second = first->right;
    if (!f->name || !second || !second->left || second->left->type != F_DBL) return f;
    for (const auto &p : by_second_arg)
        if (strcmp(f->name, p.single) == 0)
            if (const intr_specific *d = intr_find_specific(p.dbl)) return d;
    return f;
}

// ---- Choosing the specific --------------------------------------------------------------------

static bool whole_array(const xnode *e) { return e && e->code == XN_ARRAY && xn_has(e, XF_WHOLE); }

// The first specific of a generic for the argument type `g`; under -FX=9 a whole-array specific
// is taken wherever it stands.
static const intr_specific *generic_specific(const intr_generic *gen, int g, const xnode *first)
{
    for (const intr_specific *f = gen->first; f; f = f->gnext) {
        if (f->atype == IA_ARRAY && opt_on(OPT_FX, '9')) {
            if (!whole_array(first ? first->left : nullptr)) error("expecting entire array for F90 intrinsic arg");
            return f;
        }
        if (f->atype == g) return f;
    }
    error("specific intrinsic function not defined for this arg type");
}

static const intr_specific *choose_specific(const symbol *s, int g, const xnode *first)
{
    if (s->type == F_GENERIC) return generic_specific((const intr_generic *)s->obj, g, first);
    const intr_specific *f = (const intr_specific *)s->obj;
    if (!f) error("specific intrinsic function not defined");
    if (f->atype != g) errorf("specific intrinsic %s() disagrees w/arg type", f->name);
    return f;
}

// ---- Completing the argument list -------------------------------------------------------------

// The type of the 0 added to a call of one argument, or of the end marker of a long list: the
// argument type's own width among INTEGER*2, *4, *8 (LOGICAL counts as INTEGER), and REAL*4 for
// the reals; 0 for any other.
static int filler_type(int atype)
{
    switch (atype) {
    case F_LOG2: case F_INT2: return F_INT2;
    case F_LOG4: case F_INT4: return F_INT4;
    case F_LOG8: case F_INT8: return F_INT8;
    case F_REAL: case F_DBL: return F_REAL;
    default: return 0;
    }
}

static void append_cell(xnode *args, xnode *expr)
{
    lastcell(args)->right = argnode(XN_ARGVAL, expr);
}

static int count_cells(const xnode *args)
{
    int n = 0;
    for (; args; args = args->right) n++;
    return n;
}

// One or two: a second argument 0. Two or more: beyond two, the list goes under an XN_VARARGS
// node and ends with an end marker.
static void complete_args(const intr_specific *f, xnode *n)
{
    xnode *args = n->right;
    int count = count_cells(args);
    if (f->nargs == IN_ONE_OR_TWO && count == 1) {
        int type = filler_type(f->atype);
        if (!type) error("improper use of ONE_OR_TWO args in intrinsic definition");
        append_cell(args, digit_leaf(0, type));
        count++;
    }
    if (count > INTR_MAX_ARGS - 1) limit_error_at("too many arguments");
    bool fits = intr_arg_count_fits(f, count) || count == f->nargs || (f->nargs == IN_ONE_OR_TWO && count == 2) ||
                (f->nargs == IN_NONE_OR_ONE && count == 1) ||
                (f->nargs == IN_TWO_OR_MORE && count >= 2);
    if (!fits) error("number of intrinsic funct args differs with definition");
    if (f->nargs != IN_TWO_OR_MORE || count == 2) return;
    int type = filler_type(f->atype);
    if (!type) error("invalid variable arg type request");
    append_cell(args, lnode(XN_VAREND, type, nullptr));
    n->right = unode(XN_VARARGS, f->atype, args);
}

// A call with empty parentheses: a specific of no arguments, or one of none or one that gets
// its argument 0; null when the call keeps no argument list.
static xnode *no_arguments(const symbol *s)
{
    const intr_specific *f = s->type == F_GENERIC ? nullptr : (const intr_specific *)s->obj;
    if (f && f->nargs == IN_NONE_OR_ONE) return argnode(XN_ARGVAL, digit_leaf(0, F_INT4));
    if (!f || f->nargs != 0) error("intrinsic funct call missing args");
    return nullptr;
}

// The call of a specific, its arguments not yet attached; a CHARACTER result has its length.
static xnode *call_node(const intr_specific *f)
{
    // CHARACTER results longer than CHAR's one character.
    static constexpr struct {
        const char *cname;
        int len;
    } result_lengths[] = {{"kv_fdate_f", 24}, {"kv_ctime_f", 24}};
    xnode *n = lnode(XN_INTRIN, f->rtype, f);
    if (f->rtype != F_CHAR) return n;
    n->len = 1;
    for (const auto &r : result_lengths)
        if (f->cname && strcmp(f->cname, r.cname) == 0) n->len = r.len;
    return n;
}

xnode *intr_call(symbol *s, xnode *args)
{
    xnode *first = args && args->code != XN_NOARGS ? args : nullptr;
    for (const xnode *cell = first; cell; cell = cell->right)
        if (!cell->left) error("intrinsic funct call missing args");
    if (!first && !(first = args = no_arguments(s))) return call_node((const intr_specific *)s->obj);
    int g = typ_widen(first->type);
    const intr_specific *f = double_form(choose_specific(s, g, first), first);
    xnode *n = call_node(f);
    n->right = args;
    if (intr_runtime_length(n)) n->len = 0;
    if (f->atype == IA_ARRAY && opt_on(OPT_FX, '9')) {
        if (first->code == XN_ARGVAL && first->left && first->left->type == F_CHAR) first->code = XN_ARGREFC;
        return n;
    }
    complete_args(f, n);
    return intr_replace(s, n, g);
}
