// src/stmt/entry_scheme.cpp - the C form of a routine with ENTRY statements: a file-level
// structure holding every dummy argument, one wrapper function per entry point that stores its
// arguments and calls the shared body with its index, and the switch that starts the body at the
// entry's label.
#include <vector>

#include "diag/diag.h"
#include "options/settings.h"
#include "output/outbuf.h"
#include "stmt/classify.h"
#include "stmt/routine.h"
#include "stmt/units.h"
#include "symbols/arrays.h"

static const char *routine_name() { return ue.ep[0]->proc->name; }

// An alternate-return variable: the value of a subroutine entry point whose list has markers.
static bool is_altret(const symbol *s)
{
    for (int i = 0; i < ue.count; i++)
        if (ue.ep[i]->markers && ue.ep[i]->value == s) return true;
    return false;
}

static bool assumed_length(const symbol *s) { return s->type == F_CHAR && s->chrlen == CHRLEN_ASSUMED; }

static bool has_length_member(const symbol *s)
{
    return s->type == F_CHAR && (s->flags & SF_FIXSTR) && (s->cls == CL_VAR || s->cls == CL_ARRAY);
}

// Every distinct dummy argument once, under the entry point that names it first; the
// alternate-return variables of all entry points share the routine's one.
static std::vector<symbol *> members()
{
    std::vector<symbol *> list;
    bool altret_done = false;
    for (int i = 0; i < ue.count; i++)
        for (int k = 0; k < ue.ep[i]->count; k++) {
            symbol *s = ue.ep[i]->args[k];
            if (is_altret(s)) {
                if (!altret_done) list.push_back(ue.altret);
                altret_done = true;
            } else if (s->entryno == i) {
                list.push_back(s);
            }
        }
    return list;
}

// Members and their copies carry the arguments' C spelling.
static const char *spelling(const symbol *s) { return s->cname ? s->cname : s->name; }
static const char *member_name(const symbol *s) { return spelling(is_altret(s) ? ue.altret : s); }

// The structure is static: `_init`, `_start` or `_fini` of a routine named INIT, START or FINI
// would otherwise be the program's own start-up symbols.
// An array dummy is kept as a pointer to its first element (to its first row): C takes no
// array of unknown size as a member or an initialised local.
static void member_declaration(const symbol *s, outbuf *ob)
{
    write_decl_type(dummy_decl_type(s), DK_ARG, ob);
    if (s->cls == CL_ARRAY) write_arg_array_declarator(s, ob, true);
    else write_declarator(s, DK_ARG, ob);
}

static void write_member_struct(const std::vector<symbol *> &list, outbuf *ob)
{
    ob_puts("static struct {\n", ob);
    for (const symbol *s : list) {
        ob_putc('\t', ob);
        member_declaration(s, ob);
        if (has_length_member(s)) ob_puts(strf(";   int %s_L", spelling(s)).c_str(), ob);
        ob_puts(";\n", ob);
    }
    ob_puts(strf("\t} _%s;\n", routine_name()).c_str(), ob);
}

static void write_values(outbuf *ob)
{
    if (rt.unit_kind != SC_FUNCTION) return;
    for (int i = 0; i < ue.count; i++) {
        symbol *v = ue.ep[i]->value;
        if (!v) continue;
        v->flags &= ~SF_DECL;
        write_decl_type(v->type, DK_STATIC, ob);
        write_declarator(v, DK_STATIC, ob);
        ob_puts(";\n", ob);
    }
}

static void write_wrapper(int entry, outbuf *ob)
{
    const entry_point *ep = ue.ep[entry];
    const char *rn = routine_name();
    write_header(entry, ob);
    for (int k = 0; k < ep->count; k++) {
        const symbol *a = ep->args[k];
        std::string arg = spelling(a), member = member_name(a);
        ob_puts(strf("\t_%s.%s = %s;", rn, member.c_str(), arg.c_str()).c_str(), ob);
        if (assumed_length(a))
            ob_puts(strf("   _%s.%s%s = %s%s;", rn, member.c_str(), "_L", arg.c_str(), "_L").c_str(), ob);
        ob_putc('\n', ob);
    }
    ob_puts(strf("\t_%s_( %d );\n", rn, entry).c_str(), ob);
    if (ep->value && rt.unit_kind == SC_FUNCTION) write_return_value(entry, ob);
    else ob_puts("\treturn;\n", ob);
    ob_puts("}\n\n", ob);
}

static void write_body_head(const std::vector<symbol *> &list, outbuf *ob)
{
    const char *rn = routine_name();
    if (opt_on(OPT_CT, 'c')) {
        ob_puts(strf("void _%s_( int _entry_ )\n{\n", rn).c_str(), ob);
    } else {
        ob_puts(strf("_%s_( _entry_ )\n", rn).c_str(), ob);
        ob_puts("int _entry_;\n{\n", ob);
    }
    ob_puts(rt.header_comments.c_str(), ob);
    for (const symbol *s : list) {
        decl_indent(ob);
        member_declaration(s, ob);
        const char *m = spelling(s);
        ob_puts(strf(" = _%s.%s;", rn, m).c_str(), ob);
        if (assumed_length(s)) ob_puts(strf("   int %s%s = _%s.%s%s;", m, "_L", rn, m, "_L").c_str(), ob);
        ob_putc('\n', ob);
    }
}

void write_entry_scheme(outbuf *ob)
{
    if (opt_on(OPT_S, 'v')) ob_puts("/* ENTRY translation - externals & entries */\n", ob);
    std::vector<symbol *> list = members();
    if (!list.empty()) write_member_struct(list, ob);
    write_values(ob);
    // Clean C: the entry wrappers call the shared body through its prototype.
    if (opt_on(OPT_CT, 'c')) ob_puts(strf("void _%s_( int _entry_ );\n", routine_name()).c_str(), ob);
    for (int i = 0; i < ue.count; i++) write_wrapper(i, ob);
    write_body_head(list, ob);
}

void write_entry_switch(outbuf *ob)
{
    if (opt_on(OPT_S, 'v')) ob_puts("\t/* ENTRY Jumps */\n", ob);
    ob_puts("\tswitch( _entry_ ){\n", ob);
    for (int i = 1; i < ue.count; i++)
        ob_puts(strf("\t\tcase %d: goto _%s_;\n", i, ue.ep[i]->proc->name).c_str(), ob);
    ob_puts("\t\tcase 0:\n\t\tdefault: break;\n\t\t}\n", ob);
    if (opt_on(OPT_S, 'v')) ob_puts("\t/* Main ENTRY Point */\n", ob);
}
