// src/stmt/debug_code.cpp - the debugging code of -CD: argument dumps at routine entry and at
// each return, and the return trace. Argument dumps are list-directed WRITE statements to the
// debug stream (unit `?`), built as FORTRAN text and translated by the WRITE handler.
#include <string>
#include <vector>

#include "diag/diag.h"
#include "options/settings.h"
#include "output/outbuf.h"
#include "stmt/classify.h"
#include "stmt/routine.h"
#include "stmt/units.h"

static bool is_altret_variable(const symbol *s)
{
    for (int i = 0; i < ue.count; i++)
        if (ue.ep[i]->markers && ue.ep[i]->value == s) return true;
    return false;
}

// Dumpable arguments: variables and arrays that are no RECORD, each once.
static std::vector<const symbol *> dump_list(bool changed_only)
{
    std::vector<const symbol *> list;
    for (int i = 0; i < ue.count; i++)
        for (int k = 0; k < ue.ep[i]->count; k++) {
            const symbol *s = ue.ep[i]->args[k];
            if (s->entryno != i || is_altret_variable(s) || s->type == F_RECORD) continue;
            if (s->cls != CL_VAR && s->cls != CL_ARRAY) continue;
            if (changed_only && !(s->flags & SF_SET)) continue;
            list.push_back(s);
        }
    return list;
}

void write_arg_dump(bool changed_only, outbuf *ob)
{
    std::vector<const symbol *> list = dump_list(changed_only);
    if (list.empty()) return;
    ob_puts("#\tifdef DEBUG_ARGS\n", ob);
    for (size_t first = 0; first < list.size(); first += DUMP_ARGS_PER_WRITE) {
        std::string text = "(?,*) ' '";
        for (size_t k = first; k < list.size() && k < first + DUMP_ARGS_PER_WRITE; k++)
            text += strf(",'%s=',%s", list[k]->name, list[k]->name);
        ulink.write_stmt(text.c_str(), ob);
    }
    ob_puts("#\tendif\n", ob);
}

void write_return_dump(int unit_kind, outbuf *ob)
{
    ob_puts("#ifdef DEBUG_FUN\n", ob);
    if (opt_on(OPT_CD, 'c')) write_arg_dump(true, ob);
    const symbol *unit = ue.ep[0]->proc;
    const char *cname = unit->cname ? unit->cname : unit->name;
    if (unit_kind == SC_FUNCTION && opt_on(OPT_CD, 'r')) {
        ulink.write_stmt(strf("(?,*) ' <->%s() =', %s;", cname, cref(ue.ep[0]->value, 0)).c_str(), ob);
    } else {
        newline_indent(0, ob);
        const char *name = unit_kind == SC_PROGRAM ? "main" : unit->name;
        ob_puts(strf("fputs( \" <->%s()\\n\", debug_fp );\n", name).c_str(), ob);
    }
    ob_puts("#endif\n", ob);
}
