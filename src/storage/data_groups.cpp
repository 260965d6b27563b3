// src/storage/data_groups.cpp - the routine's initialisation groups: the values an object takes,
// the choice between a static initializer and one-time initialisation, and the test for long
// repetitive lists.
#include <cstring>
#include <vector>

#include "diag/diag.h"
#include "options/settings.h"
#include "storage/data.h"
#include "storage/data_internal.h"
#include "symbols/params.h"
#include "symbols/temps.h"

static std::vector<xnode *> groups;  // XN_DATA or XN_DATAONCE, in statement order
static bool once;                    // some group is initialised at run time

void data_reset()
{
    groups.clear();
    once = false;
}

bool data_once() { return once; }
int data_groups() { return (int)groups.size(); }
xnode *data_group_at(int i) { return groups[(size_t)i]; }

// ---- Counts and types -----------------------------------------------------------------------

// An implied-DO's right: the cells first, limit and step, then the item cells.
static const xnode *impdo_items(const xnode *impdo) { return impdo->right->right->right->right; }

static long control_value(const xnode *e) { return typ_is_int(e->type) ? eval_lexpr(e) : (long)eval_expr(e); }

static long trip_count(const xnode *impdo)
{
    const xnode *c = impdo->right;
    long first = control_value(c->left), limit = control_value(c->right->left);
    long step = control_value(c->right->right->left);
    long trip = step ? (limit - first + step) / step : 0;
    return trip < 1 ? 0 : trip;
}

int data_count(const xnode *object)
{
    if (object->code == XN_ARRAY && xn_has(object, XF_WHOLE)) return sym_data(object->sym)->nelem;
    if (object->code != XN_IMPDO) return 1;
    long items = 0;
    for (const xnode *cell = impdo_items(object); cell; cell = cell->right) items += data_count(cell->left);
    long trip = trip_count(object);
    if (items == 0 || trip == 0) error("invalid control parameters for implied do");
    return (int)(items * trip);
}

int data_type(const xnode *object)
{
    while (object && object->code == XN_IMPDO) {
        const xnode *first = impdo_items(object);
        object = first ? first->left : nullptr;
    }
    if (!object || (object->code != XN_ARRAY && object->code != XN_SUBSTR && object->code != XN_VAR)) {
        internal_warning("impldo_type:badnode");
        return F_INT4;
    }
    return object->code == XN_SUBSTR ? (int)F_CHAR : object->type;
}

void data_group(xnode *object, xnode *values)
{
    xnode *g = lnode(XN_DATA, data_type(object), object);
    g->right = values;
    groups.push_back(g);
    bool named = object->code == XN_VAR || (object->code == XN_ARRAY && xn_has(object, XF_WHOLE));
    if (named && opt_on(OPT_COM, 'g')) sym_data(object->sym)->initvals = values;
}

// ---- The two forms ----------------------------------------------------------------------------

// A CHARACTER PARAMETER whose value is no quoted string cannot be written out value by value.
static bool computed_text(const xnode *value)
{
    if (value->code != XN_PARAM || value->type != F_CHAR) return false;
    const char *text = param_value_text(value->sym);
    return !text || text[0] != '"';
}

bool data_long(const xnode *values)
{
    long count = 0, repeated = 0;
    for (const xnode *cell = values; cell; cell = cell->right) {
        if (computed_text(data_const_of(cell->left))) return true;
        long n = data_repeat_count(cell->left);
        count += n;
        if (n >= 2) repeated += n;
    }
    long threshold = opt_on(OPT_CT, 'u') ? DATA_LONG_VALUES_CTU : DATA_LONG_VALUES;
    return count >= threshold && repeated >= count / 2 + DATA_LONG_SLACK;
}

// A Hollerith given to a number that is no integer: its characters are copied into the
// number's storage at run time (a static initializer would convert their integer value).
static bool holds_characters(const xnode *values, int type)
{
    if (type == F_CHAR || (type >= F_INT1 && type <= F_INT8)) return false;
    for (const xnode *cell = values; cell; cell = cell->right)
        if (data_const_of(cell->left)->code == XN_HOLL) return true;
    return false;
}

// The form of a CHARACTER object held without NUL (a brace list of characters would not fit
// the storage rules of strings): one-time, declared with the other locals.
static int fixed_string_form(symbol *s)
{
    dataobj *d = sym_data(s);
    if (s->flags & SF_BYADDR) d->oflags &= ~OF_STATIC;
    else if (!d->common) s->flags |= SF_DECL;
    return (d->oflags & OF_AUX40) ? 0 : XN_DATAONCE;
}

// A variable or whole array: its own static declaration when it is an ordinary local.
static int named_form(xnode *g, symbol *s)
{
    dataobj *d = sym_data(s);
    if (s->flags & SF_BYADDR) {
        d->oflags &= ~OF_STATIC;
    } else {
        s->flags &= ~SF_DECL;
        bool array = g->left->code == XN_ARRAY;
        if ((array && data_long(g->right)) || (!array && holds_characters(g->right, s->type)))
            s->flags |= SF_DECL;
    }
    if (!(s->flags & (SF_BYADDR | SF_DECL)) && !d->common) return XN_DATA;
    return (d->oflags & OF_AUX40) ? 0 : XN_DATAONCE;
}

// The form of one group: XN_DATA, XN_DATAONCE, or 0 when its values were written elsewhere.
static int group_form(xnode *g)
{
    xnode *object = g->left;
    bool named = object->code == XN_VAR || object->code == XN_ARRAY;
    if (!named) return XN_DATAONCE;
    symbol *s = object->sym;
    bool whole = object->code == XN_VAR || xn_has(object, XF_WHOLE);
    if (s->type == F_CHAR && (s->flags & SF_FIXSTR) && s->chrlen != 1) return fixed_string_form(s);
    return whole ? named_form(g, s) : XN_DATAONCE;
}

// An implied-DO's variable exists only for the list: a loop temporary stands for it in the
// loops (the routine's own variable of that name, a dummy or COMMON member perhaps, keeps its
// value).
static void rename_leaves(xnode *t, const symbol *from, symbol *to)
{
    for (; t; t = t->right) {
        char link = xn_link(t->code);
        if (link == 'S' && t->sym == from) t->sym = to;
        else if (link == 'N') rename_leaves(t->left, from, to);
    }
}

static void private_do_variables(xnode *impdo)
{
    symbol *v = impdo->sym, *own = getdotmp();
    own->type = v->type;
    xnode *items = const_cast<xnode *>(impdo_items(impdo));
    rename_leaves(items, v, own);
    impdo->sym = own;
    for (xnode *cell = items; cell; cell = cell->right)
        if (cell->left->code == XN_IMPDO) private_do_variables(cell->left);
}

static void start_once()
{
    if (once) return;
    once = true;
    for (const char *name : {"_i", "_r"}) getknown_tmp(name, F_INT4)->flags |= SF_USED;
}

void data_classify()
{
    std::vector<xnode *> kept;
    for (xnode *g : groups) {
        int form = group_form(g);
        if (!form) continue;
        g->code = form;
        if (form == XN_DATAONCE) start_once();
        if (g->left->code == XN_IMPDO) private_do_variables(g->left);
        kept.push_back(g);
    }
    groups.swap(kept);
    data_render_once();
}
