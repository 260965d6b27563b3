// src/symbols/symnames.cpp - how a name is spelled in C: the procedure and fixed-string suffixes,
// shrouded names, and the C reference of a name (cref).
#include <cctype>
#include <string>

#include "diag/diag.h"
#include "options/settings.h"
#include "symbols/c_library_names.h"
#include "symbols/decl_links.h"
#include "symbols/symbol.h"

static bool is_data_class(const symbol *s) { return s->cls >= CL_ARRAY && s->cls <= CL_VAR; }

static bool in_common(const symbol *s)
{
    const dataobj *d = sym_data(s);
    return d && d->common != 0;
}

// -CT=_ gives every procedure a trailing '_'; without it only a name the C library already
// declares gets one. A dummy procedure is a parameter of its routine and keeps its name.
void proc_suffix(symbol *s)
{
    if (s->cls != CL_PROC || s->cname || (s->flags & SF_DUMMY)) return;
    if (opt_on(OPT_CT, '_') || clashes_with_c_library(s->name))
        set_cname(s, unclashed_name(strf("%s_", s->name)).c_str());
}

void fixstr_suffix(symbol *s)
{
    if (!opt_on(OPT_STR, 'l') || opt_on(OPT_S, 'y') || s->cname) return;
    if (is_data_class(s) && s->type == F_CHAR && (s->flags & SF_FIXSTR))
        set_cname(s, strf("%sL", s->name).c_str());
}

void shroud_name(symbol *s)
{
    if (!opt_on(OPT_S, 'y') || s->cname || !is_data_class(s) || in_common(s)) return;
    set_cname(s, strf("q%04d", shroud_counter++).c_str());
}

// The reference is rebuilt on every call in this one buffer.
static std::string cref_text;

const char *cref(const symbol *s, int mode)
{
    // A Cray pointer variable is the C pointer declared for its pointee, never the pointee's macro.
    if (const dataobj *p = sym_data(s); p && (p->aflags & AF_CRAYPTR) && p->crayptr) {
        s = p->crayptr;
        mode = 0;
    }
    const char *spelling = s->cname ? s->cname : s->name;
    const dataobj *d = sym_data(s);
    cref_text.clear();
    if (d && s->cls == CL_ARRAY && (d->aflags & AF_OFFSETVEC) && mode == 1) {
        cref_text = spelling;
        cref_text[0] = (char)toupper((unsigned char)cref_text[0]);
        return cref_text.c_str();
    }
    if ((s->flags & SF_MACRO) && mode == 1) {
        for (const char *p = spelling; *p; p++) cref_text += (char)toupper((unsigned char)*p);
        if (clashes_with_c_macro(cref_text)) cref_text += '_';
        return cref_text.c_str();
    }
    if (d && d->common) cref_text = common_prefix(s);
    cref_text += spelling;
    bool descriptor = d && ((d->oflags & OF_ALLOCATABLE) || (d->aflags & AF_POINTER));
    if (descriptor && mode == 0 && s->cls == CL_ARRAY) cref_text += ".p";
    return cref_text.c_str();
}
