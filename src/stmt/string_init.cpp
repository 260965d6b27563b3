// src/stmt/string_init.cpp - -STR=i: every local NUL-terminated CHARACTER variable starts as
// an empty string.
#include <string>
#include <vector>

#include "diag/diag.h"
#include "expr/genexpr.h"
#include "options/settings.h"
#include "output/outbuf.h"
#include "stmt/units.h"
#include "symbols/typestmt.h"

// Seven variables give lines of 3, 3 and 1 strini calls.
constexpr int STRINI_PER_LINE = 3;

static bool needs_init(const symbol *s)
{
    if (s->type != F_CHAR || s->cls != CL_VAR) return false;
    // Dummy arguments, by-address names, DATA-initialised, pointer and COMMON objects are skipped;
    // with -OP=n, so are unused variables.
    if (s->flags & (SF_FIXSTR | SF_DUMMY | SF_BYADDR)) return false;
    const dataobj *d = sym_data(s);
    if (d && ((d->oflags & OF_DATAINIT) || (d->aflags & AF_POINTER) || d->common)) return false;
    return !(opt_on(OPT_OP, 'n') && !(s->flags & SF_USED));
}

static bool is_function_value(const symbol *s)
{
    for (int i = 0; i < ue.count; i++)
        if (ue.ep[i]->value == s && ue.ep[i]->proc->type == F_CHAR) return true;
    return false;
}

static void write_length(const symbol *s, outbuf *ob)
{
    // An automatic length is named "<name>_L"; an assumed length is CHRFUNC_SIZ for a function
    // value, otherwise UNKNOWN_CHARSIZ.
    if (chr_automatic(s)) ob_puts(strf("%s_L", cref(s, 0)).c_str(), ob);
    else if (s->chrlen == CHRLEN_ASSUMED) ob_puts(is_function_value(s) ? "CHRFUNC_SIZ" : "UNKNOWN_CHARSIZ", ob);
    else if (s->lenexpr) genexpr(s->lenexpr, 1, ob);
    else ob_puts(strf("%u", s->chrlen).c_str(), ob);
}

void write_string_init(outbuf *ob)
{
    if (!opt_on(OPT_STR, 'i')) return;
    std::vector<const symbol *> list;
    for (int i = 1; i <= nsymbols; i++)
        if (needs_init(symbols[i])) list.push_back(symbols[i]);
    // With no variable to set, not even the bracketing comments are written.
    if (list.empty()) return;
    decl_indent(ob);
    emit_comment_line(" guarantee null terminated string initialization", ob);
    for (size_t k = 0; k < list.size(); k++) {
        if (k % STRINI_PER_LINE == 0) decl_indent(ob);
        else ob_putc(' ', ob);
        ob_puts(strf("strini(%s,", cref(list[k], 0)).c_str(), ob);
        write_length(list[k], ob);
        ob_puts(");", ob);
        // A line ends after every third call and after the last one.
        if (k % STRINI_PER_LINE == STRINI_PER_LINE - 1 || k + 1 == list.size()) ob_putc('\n', ob);
    }
    decl_indent(ob);
    emit_comment_line(" finished null terminated string initialization", ob);
}
