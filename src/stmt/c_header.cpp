// src/stmt/c_header.cpp - the C function header of an entry point, declarators, the type words
// of declarations, and the separators shared by every list of declarators.
#include <algorithm>
#include <cstring>

#include "diag/diag.h"
#include "expr/chrexpr.h"
#include "expr/genexpr.h"
#include "options/settings.h"
#include "output/outbuf.h"
#include "stmt/routine.h"
#include "stmt/units.h"
#include "symbols/arrays.h"
#include "symbols/typestmt.h"

constexpr int WRAP_COLUMN = 65;  // a list is broken after an item once the line passes this

// Uses the symbol's C name when one is set, otherwise its source name.
static const char *c_spelling(const symbol *s) { return s->cname ? s->cname : s->name; }

// Indents one level past the routine's base indent, capped at indent_limit. For example, base 3
// with a limit of 2 gives 2.
void decl_indent(outbuf *ob) { indent(std::min(1 + fst.base_indent, opts.indent_limit), ob); }

// Breaks the line. At a nonzero level the new line first gets the declaration indent, and every
// continuation then gets two more blanks.
static void continuation(int level, outbuf *ob)
{
    ob_putc('\n', ob);
    if (level) decl_indent(ob);
    ob_puts("  ", ob);
}

// An item that carries a comment puts it after the comma, preceded by a tab under -S=i. The next
// item then starts on the following line, indented two blanks. Otherwise the list breaks past
// column 65, or else gets a single blank unless -S=s or -S=y is on.
void decl_separator(const symbol *item, int level, outbuf *ob)
{
    ob_putc(',', ob);
    bool blank = !opt_on(OPT_S, 's') && !opt_on(OPT_S, 'y');
    if (item && item->cmt) {
        ob_putc(opt_on(OPT_S, 'i') ? '\t' : ' ', ob);
        emit_comment_line(item->cmt, ob);
        if (level) decl_indent(ob);
        ob_puts("  ", ob);
    } else if (ob_column(ob, opts.tab_width) > WRAP_COLUMN) {
        continuation(level, ob);
    } else if (blank) {
        ob_putc(' ', ob);
    }
}

// The item's comment, if any, follows the end text; otherwise the line simply ends.
void decl_end(const symbol *item, const char *end, outbuf *ob)
{
    ob_puts(end, ob);
    if (item && item->cmt) {
        ob_putc(opt_on(OPT_S, 'i') ? '\t' : ' ', ob);
        emit_comment_line(item->cmt, ob);
    } else {
        ob_putc('\n', ob);
    }
}

void write_decl_type(int type, int kind, outbuf *ob)
{
    if (kind == DK_STATIC) ob_puts("static ", ob);
    // Records are declared with the bare type word void.
    if (type == F_RECORD) {
        ob_puts("void ", ob);
        return;
    }
    const char *name = typ_cname(type);
    ob_puts(name, ob);
    // Appends " int" after short or long for INTEGER*2 and INTEGER*4, except in argument lists. So
    // an INTEGER*4 whose C name is long reads "long int" in a declaration but "long" in a header.
    bool c_int = strcmp(name, "short") == 0 || strcmp(name, "long") == 0;
    if (kind != DK_ARG && (type == F_INT2 || type == F_INT4) && c_int) ob_puts(" int", ob);
    ob_putc(' ', ob);
}

// Tells whether s is the value symbol of any of the unit's entry points.
static bool is_entry_value(const symbol *s)
{
    for (int i = 0; i < ue.count; i++)
        if (ue.ep[i]->value == s) return true;
    return false;
}

// The storage length: n+1 for a NUL-terminated string, n for fixed-length storage; an assumed
// length comes in the hidden argument of a dummy.
static void write_char_size(const symbol *s, outbuf *ob)
{
    bool dummy = s->flags & SF_DUMMY;
    if (s->chrlen == CHRLEN_STRING && dummy) {
        const char *routine = rt.unit ? rt.unit->name : "";
        errorf("char length needed, canNOT prototype %s() argument (%s) as STRING", routine, s->name);
    }
    if (s->chrlen == CHRLEN_ASSUMED) {
        // Adds one for the terminator when the string is not fixed-length. An automatic c
        // therefore gets c_L+1, or c_L under SF_FIXSTR.
        bool nul = !(s->flags & SF_FIXSTR);
        if (dummy) ob_puts(strf("%s_L", cref(s, 0)).c_str(), ob);
        else if (chr_automatic(s)) ob_puts(strf(nul ? "%s_L+1" : "%s_L", cref(s, 0)).c_str(), ob);
        else if (is_entry_value(s) || s->cls == CL_PROC) ob_puts("CHRFUNC_SIZ", ob);
        else if (s->cls == CL_PARAM) ob_puts(strf("sizeof(%s)", cref(s, 0)).c_str(), ob);
        else ob_puts("UNKNOWN_CHARSIZ", ob);
        return;
    }
    // A declared length goes out as the generated length expression.
    genexpr(chrsize_expr(s), 1, ob);
}

void write_char_brackets(const symbol *s, outbuf *ob)
{
    ob_putc('[', ob);
    write_char_size(s, ob);
    ob_putc(']', ob);
}

int dummy_decl_type(const symbol *s)
{
    // Under -CT=c a procedure is typed as a subroutine, to match its (*name)(void) declarator.
    return s->cls == CL_PROC && opt_on(OPT_CT, 'c') ? (int)F_SUBR : s->type;
}

static void proc_declarator(const symbol *s, int kind, outbuf *ob)
{
    // Argument and dummy procedures are written as function pointers. A character-valued one
    // returns char *.
    if (kind == DK_ARG || (s->flags & SF_DUMMY)) {
        if (opt_on(OPT_CT, 'c')) ob_puts(strf("(*%s)(void)", c_spelling(s)).c_str(), ob);
        else ob_puts(strf(s->type == F_CHAR ? "*(*%s)()" : "(*%s)()", c_spelling(s)).c_str(), ob);  // char *
        return;
    }
    if (s->type == F_CHAR) ob_putc('*', ob);
    ob_puts(c_spelling(s), ob);
    // Any other procedure takes its prototype's argument list when the linker knows one, else
    // "()".
    if (!ulink.proto_arglist(s, ob)) ob_puts("()", ob);
}

void write_declarator(const symbol *s, int kind, outbuf *ob)
{
    switch (s->cls) {
    case CL_NONE:
    case CL_DATA:
    case CL_VAR: {
        // A by-address variable is declared as a pointer without the character brackets. Any other
        // character variable gets its storage length.
        bool pointer = s->flags & SF_BYADDR;
        if (pointer) ob_putc('*', ob);
        ob_puts(cref(s, 1), ob);
        if (s->type == F_CHAR && !pointer) write_char_brackets(s, ob);
        return;
    }
    case CL_ARRAY:
        if (kind == DK_ARG) write_arg_array_declarator(s, ob);
        else write_array_declarator(s, false, ob);
        return;
    case CL_PROC: proc_declarator(s, kind, ob); return;
    default:
        if (kind == DK_ARG) errorf("argument %s declared/used improperly", s->name);
        ob_puts(c_spelling(s), ob);
    }
}

// Fixed-length character variables and arrays get an extra int name_L argument after them in the
// header.
static bool hidden_length(const symbol *a)
{
    return a->type == F_CHAR && (a->flags & SF_FIXSTR) && (a->cls == CL_VAR || a->cls == CL_ARRAY);
}

// -OP=r: a numeric or LOGICAL dummy reached through a pointer is restrict-qualified, so that
// the C compiler may keep its values in registers across stores through other names, as a
// FORTRAN compiler does (a dummy that is defined shares no storage with another name in use).
static bool restrict_dummy(const symbol *a)
{
    // Numeric means integer, logical, complex, or a type in the F_REAL to F_QUAD range.
    bool numeric = typ_is_int(a->type) || typ_is_log(a->type) || typ_is_cplx(a->type) ||
                   (a->type >= F_REAL && a->type <= F_QUAD);
    if (!opt_on(OPT_OP, 'r') || !numeric) return false;
    return a->cls == CL_ARRAY || (a->cls == CL_VAR && (a->flags & SF_BYADDR));
}

static void header_arg(const symbol *a, outbuf *ob)
{
    if (a->type == F_RECORD) {
        ob_puts(strf("void *vp_%s", a->name).c_str(), ob);
        return;
    }
    int type = dummy_decl_type(a);
    // A variable passed by value is declared with its type as passed through typ_promote.
    if (a->cls == CL_VAR && !(a->flags & SF_BYADDR)) type = typ_promote(type);
    write_decl_type(type, DK_ARG, ob);
    if (!restrict_dummy(a)) write_declarator(a, DK_ARG, ob);
    else if (a->cls == CL_ARRAY) write_arg_array_declarator(a, ob, false, true);
    else ob_puts(strf("*restrict %s", cref(a, 1)).c_str(), ob);
    if (hidden_length(a)) {
        decl_separator(nullptr, 0, ob);
        ob_puts(strf("int %s_L", cref(a, 0)).c_str(), ob);
    }
}

// result-type name "(" [ arg { "," arg } ] ")" newline "{"
void write_header(int entry, outbuf *ob)
{
    const entry_point *ep = ue.ep[entry];
    const symbol *p = ep->proc;
    bool compact = opt_on(OPT_S, 's') || opt_on(OPT_S, 'y');
    ob_puts(p->type == F_CHAR ? "STRING" : typ_cname(p->type), ob);
    ob_puts(opt_on(OPT_S, 'v') ? " /*FUNCTION*/ " : " ", ob);
    ob_puts(c_spelling(p), ob);
    ob_putc('(', ob);
    // Each separator is written after the previous argument, so that argument's comment lands
    // before the next one.
    for (int k = 0; k < ep->count; k++) {
        if (k) decl_separator(ep->args[k - 1], 0, ob);
        else if (!compact) ob_putc(' ', ob);
        header_arg(ep->args[k], ob);
    }
    // With no arguments under -CT=c the list reads "(void)", or "( void )" when not compact.
    if (!ep->count && opt_on(OPT_CT, 'c')) ob_puts(compact ? "void" : " void ", ob);
    const symbol *last = ep->count ? ep->args[ep->count - 1] : nullptr;
    // The last argument's comment is written before the closing parenthesis, which then goes on
    // the next line.
    if (last && last->cmt) decl_end(last, "", ob);
    ob_puts(ep->count && !compact ? " )" : ")", ob);
    decl_end(p, "", ob);
    ob_puts("{\n", ob);
    // The unit's header comments are copied only when it has a single entry point.
    if (ue.count == 1) ob_puts(rt.header_comments.c_str(), ob);
}
