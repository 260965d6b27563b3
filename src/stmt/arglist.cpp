// src/stmt/arglist.cpp - the dummy argument list of a unit header or ENTRY, with its
// alternate-return markers and the prototype known for the entry point.
#include "diag/diag.h"
#include "options/settings.h"
#include "input/token.h"
#include "stmt/classify.h"
#include "stmt/routine.h"
#include "stmt/units.h"
#include "symbols/typestmt.h"

static void add_slot(entry_point *ep, symbol *s)
{
    if (ep->count >= MAX_ARGS) limit_error("too many arguments");
    ep->args[ep->count++] = s;
}

// The first marker of a list creates its alternate-return variable "_altretn<entry>"; later
// markers only count.
static void altret_marker(entry_point *ep, int index)
{
    if (ep->markers++ > 0) return;
    std::string name = strf("_altretn%d", index);
    symbol *v = lookup(name.c_str());
    if (!v) v = enter_data(name.c_str());
    v->cls = CL_VAR;
    v->type = F_INT2;
    v->flags = (uint8_t)((v->flags | SF_DUMMY | SF_BYADDR) & ~SF_DECL);
    v->entryno = (uint8_t)index;
    ep->value = v;
    if (!ue.altret) ue.altret = v;
    add_slot(ep, v);
}

// A prototype's type for this position overrides what the list says.
static void apply_prototype(const entry_point *ep, symbol *s)
{
    proto_arg_view pa = ulink.proto_arg(ep->proc, ep->count);
    if (!pa.known) return;
    if (pa.character) {
        s->type = F_CHAR;
        if (pa.nul_string) s->chrlen = CHRLEN_STRING;
        setchrargs(s);
    }
    if (pa.by_value) s->flags &= ~SF_BYADDR;
}

static void dummy_name(entry_point *ep, int index, const char *text)
{
    symbol *s = lookup(text);
    if (s && index == 0) error("argument name previously used");
    if (!s) s = enter(text);
    if (index == 0 || !(s->flags & SF_DUMMY)) {
        s->flags |= SF_DUMMY | SF_BYADDR | SF_USED;
        s->entryno = (uint8_t)index;
    }
    if (opts.vendor == VND_MS) ms_attributes(s);
    if (s->type == F_CHAR) setchrargs(s);
    apply_prototype(ep, s);
    add_slot(ep, s);
}

// arglist = [ "(" [ item { "," item } ] ")" ]    item = name | alternate-return marker
void parse_arglist(entry_point *ep, int unit_type)
{
    int index = entry_index(ep->proc);
    proto_view pv = ulink.proto_find(ep->proc);
    if (pv.found && (pv.definition || pv.read_only))
        warn1("function/subr previously defined &/or 'readonly' prototyped");
    char text[TOKEN_BUF_SIZE];
    if (peek_token() != '(') {
        if (rt.unit_kind == SC_FUNCTION) warn1("missing function arg list");
        return;
    }
    next_token(text);
    for (int t = next_token(text); t != ')'; t = next_token(text)) {
        if (t == ',') continue;
        if (t == opts.altret_char && unit_type == F_SUBR) altret_marker(ep, index);
        else if (t == TK_NAME) dummy_name(ep, index, text);
        else error("expecting name");
    }
    if (pv.found && pv.definition && pv.nargs != ep->count) {
        if (opt_given(OPT_PRO)) warn1("differing number of arguments");
        else error_continue("differing number of arguments");
    }
}
