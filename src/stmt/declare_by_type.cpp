// src/stmt/declare_by_type.cpp - the declarations of a routine's remaining local names, grouped
// by type in the order of the type table and by storage class.
#include <vector>

#include "diag/diag.h"
#include "options/settings.h"
#include "output/outbuf.h"
#include "stmt/classify.h"
#include "stmt/routine.h"
#include "stmt/units.h"
#include "expr/genexpr.h"
#include "symbols/typestmt.h"

static bool descriptor_array(const dataobj *d)
{
    return d && ((d->oflags & OF_ALLOCATABLE) || (d->aflags & AF_POINTER)) && d->ndims > 0;
}

// Does the pass of this type and kind declare the name? `descr`: the pass of allocatable and
// pointer arrays.
static bool in_pass(const symbol *s, int type, int kind, bool descr)
{
    if (!(s->flags & SF_DECL) || (s->flags & SF_DUMMY) || s->type != type) return false;
    if (s->cls == CL_PROC) return kind == DK_AUTO && !descr;
    if (s->cls != CL_VAR && s->cls != CL_ARRAY) return false;
    const dataobj *d = sym_data(s);
    if (d && d->common) return false;
    if (descr != (s->cls == CL_ARRAY && descriptor_array(d))) return false;
    bool is_static = d && (d->oflags & OF_STATIC) && !chr_automatic(s);
    return is_static == (kind == DK_STATIC);
}

// "int x_L = length;" for each local CHARACTER name of automatic length, ahead of the CHARACTER
// declarations that use it, and "x_L = length;" for such a dummy; a negative length gives 0
// characters.
static void automatic_lengths(outbuf *ob)
{
    for (int i = 1; i <= nsymbols; i++) {
        const symbol *s = symbols[i];
        bool dummy = s->flags & SF_DUMMY;
        if (!(dummy || (s->flags & SF_DECL)) || !chr_automatic(s)) continue;
        decl_indent(ob);
        ob_puts(strf("%s%s_L = (", dummy ? "" : "int ", cref(s, 0)).c_str(), ob);
        genexpr(s->lenexpr, 1, ob);
        ob_puts(") > 0 ? (", ob);
        genexpr(s->lenexpr, 1, ob);
        ob_puts(") : 0;\n", ob);
    }
}

static void write_group(const std::vector<symbol *> &names, int type, int kind, outbuf *ob)
{
    decl_indent(ob);
    write_decl_type(type, kind, ob);
    for (size_t i = 0; i < names.size(); i++) {
        const symbol *s = names[i];
        if (i) decl_separator(names[i - 1], 1, ob);
        write_declarator(s, kind, ob);
        const dataobj *d = sym_data(s);
        if (d && (d->aflags & AF_POINTER)) ob_puts("=NULL", ob);
    }
    decl_end(names.back(), ";", ob);
}

// Allocatable and pointer arrays: one descriptor each, initialised empty.
static void write_descriptors(const std::vector<symbol *> &names, int type, int kind, outbuf *ob)
{
    for (const symbol *s : names) {
        decl_indent(ob);
        if (kind == DK_STATIC) ob_puts("static ", ob);
        ob_puts(strf("%s %s={0}", typ_ptra(type), cref(s, -1)).c_str(), ob);
        decl_end(s, ";", ob);
    }
}

// One pass; true when a fixed-length CHARACTER name was written.
static bool pass(int type, int kind, bool descr, outbuf *ob)
{
    std::vector<symbol *> names;
    bool fixstr = false;
    for (int i = 1; i <= nsymbols; i++) {
        symbol *s = symbols[i];
        if (!in_pass(s, type, kind, descr)) continue;
        s->flags &= ~SF_DECL;
        fixstr |= (s->flags & SF_FIXSTR) && s->cls != CL_PROC;
        names.push_back(s);
    }
    if (names.empty()) return false;
    if (descr) write_descriptors(names, type, kind, ob);
    else if (opt_on(OPT_S, 'l'))
        for (symbol *s : names) write_group({s}, type, kind, ob);
    else
        write_group(names, type, kind, ob);
    return fixstr;
}

// A FUNCTION with a single entry point declares its function-value variable with its locals;
// the multi-entry scheme declares the value variables at file level instead.
static void include_value_variable()
{
    if (ue.count != 1 || rt.unit_kind != SC_FUNCTION || !ue.ep[0]->value) return;
    ue.ep[0]->value->flags |= SF_DECL;
}

void declare_by_type(outbuf *ob)
{
    include_value_variable();
    for (int n = 0; int type = typ_code_at(n); n++) {
        if (type > F_SUBR) {
            if (type == F_DESCR) pass(type, DK_AUTO, false, ob);
            continue;
        }
        if (type == F_CHAR) automatic_lengths(ob);
        bool fixstr = pass(type, DK_AUTO, false, ob);
        if (type != F_SUBR) fixstr |= pass(type, DK_STATIC, false, ob);
        pass(type, DK_AUTO, true, ob);
        pass(type, DK_STATIC, true, ob);
        if (type == F_CHAR && fixstr && opt_on(OPT_STR, 'l') && !opt_on(OPT_S, 'y')) {
            decl_indent(ob);
            emit_comment_line(" NOTE: 'L' added to non-null terminated character names", ob);
        }
    }
}
