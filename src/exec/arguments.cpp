// src/exec/arguments.cpp - argument lists: each argument cell written in its pass kind, by value,
// by descriptor or by reference, with the alternate-return labels collected on the way.
#include "diag/diag.h"
#include "exec/calls.h"
#include "expr/chrexpr.h"
#include "expr/expr_links.h"
#include "expr/genexpr.h"
#include "expr/intrinsic.h"
#include "expr/xtree.h"
#include "options/settings.h"
#include "output/outbuf.h"
#include "symbols/symbol.h"
#include "storage/structures.h"
#include "symbols/temps.h"

// -S=s, and -S=j inside subscripts: no blanks inside the parentheses and after the commas.
static bool tight() { return opt_on(OPT_S, 's') || (gx.subscript_depth > 0 && opt_on(OPT_S, 'j')); }

// A procedure passed as an argument: a function's C name, an intrinsic's wrapper name (sinf_);
// clean C casts it to the generic function pointer.
static void procedure_name(const xnode *e, outbuf *ob) {
    if (e->code == XN_INTRIN)
        outintrns(e, ob);
    else
        ob_puts(cref(e->sym, 1), ob);
}

static void procedure_arg(const xnode *e, outbuf *ob) {
    if (opt_on(OPT_CT, 'c')) ob_puts("(" GENERIC_PROCEDURE ")", ob);
    procedure_name(e, ob);
}

// ---- By reference -------------------------------------------------------------------------------

// An operand without an address of its own goes through a temporary: ADR(temp, value).
static void through_temp(const xnode *e, outbuf *ob) {
    symbol *t = gettmp(e->type);
    if (!t) error("an operand of this type can't be passed by reference: pass a variable");
    ob_puts("ADR(", ob);
    ob_puts(cref(t, 0), ob);
    ob_putc(',', ob);
    genexpr(e, 1, ob);
    ob_putc(')', ob);
}

void gen_byref(const xnode *e, outbuf *ob) {
    if (xn_has(e, XF_MEMBER) || e->type == F_RECORD) return recaddr(e, ob);
    switch (e->code) {
    case XN_ARRAY:
        if (xn_has(e, XF_WHOLE)) return (void)ob_puts(cref(e->sym, 0), ob);
        ob_putc('&', ob);
        return genexpr(e, 0, ob);
    case XN_VAR:
        if (!(e->sym->flags & SF_BYADDR)) ob_putc('&', ob);
        return (void)ob_puts(cref(e->sym, 0), ob);
    case XN_SUBSTR:
        ob_putc('&', ob);
        return genexpr(e, 0, ob);
    default:
        if (xn_proc_name(e)) return procedure_name(e, ob);
        through_temp(e, ob);
    }
}

// CHARACTER data: its address and, unless %REF was written, its length; so one argument
// becomes two C arguments.
static void character_arg(const xnode *cell, const xnode *e, outbuf *ob) {
    bool data = e->code == XN_VAR || e->code == XN_ARRAY || e->code == XN_SUBSTR;
    // A numeric dummy shares the CHARACTER data's storage: its address, no length.
    bool numeric = cell->type != F_CHAR && cell->code != XN_ARGSTR;
    if (numeric && opt_on(OPT_CT, 'c')) ob_puts("(void *)", ob);  // clean C: any pointer type
    if (numeric && data) return gen_chraddr(e, ob);
    if (cell->type != F_CHAR || cell->code == XN_ARGSTR) return gen_chrexpr(e, ob);
    // Clean C: a CHARACTER array's elements are one run of characters.
    if (e->code == XN_ARRAY && xn_has(e, XF_WHOLE) && opt_on(OPT_CT, 'c')) ob_puts("(char *)", ob);
    if (data)
        gen_chraddr(e, ob);
    else
        gen_chrexpr(e, ob);
    if (cell->code == XN_ARGREFC) return;
    ob_putc(',', ob);
    gen_chrlen(copytree(e), ob);
}

// A prototype expects CHARACTER data where a non-CHARACTER operand is passed: its size in bytes
// travels as the length.
static void stand_in_length(const xnode *e, outbuf *ob) {
    bool object = (e->code == XN_VAR || (e->code == XN_ARRAY && xn_has(e, XF_WHOLE))) && e->sym;
    long size = object ? (long)xlink.object_size(e->sym) : typ_size(e->type);
    ob_puts(strf(",%ld", size).c_str(), ob);
}

// ---- One argument -------------------------------------------------------------------------------

const xnode *cell_expr(const xnode *cell) {
    const xnode *e = cell->left;
    return e && e->code == XN_COMMENT ? e->right : e;
}

void gen_arg(const xnode *cell, outbuf *ob) {
    const xnode *e = cell_expr(cell);
    if (cell->code == XN_ARGVAL) return genexpr(e, 1, ob);
    if (cell->code == XN_ARGDESCR) return gen_descr(cell, ob);
    if (!e) return (void)ob_puts("_NUL_", ob);
    if (e->code == XN_ALTRET) {
        ob_putc('&', ob);
        return (void)ob_puts(cref(altret_temp(), 0), ob);
    }
    if (xn_proc_name(e)) return procedure_arg(e, ob);
    if (e->type == F_CHAR) return character_arg(cell, e, ob);
    bool stand_in = cell->type == F_CHAR && cell->code != XN_ARGSTR;
    // Clean C: the numeric operand's address takes the CHARACTER dummy's pointer type.
    if (stand_in && opt_on(OPT_CT, 'c')) ob_puts("(char *)", ob);
    else if (xn_has(cell, XF_ANYPTR)) ob_puts("(void *)", ob);
    gen_byref(e, ob);
    if (stand_in) stand_in_length(e, ob);
}

// ---- The list -----------------------------------------------------------------------------------

// The comment that stood after an argument on its card: a C comment that ends the line, and the
// list goes on on the next line, `lead` blanks in.
static void argument_comment(const char *text, const char *lead, outbuf *ob) {
    ob_putc(opt_on(OPT_S, 'i') ? '\t' : ' ', ob);
    emit_comment_line(text, ob);
    indent(xlink.indent_depth(), ob);
    ob_puts(lead, ob);
}

void gen_arglist(const xnode *first, outbuf *ob) {
    if (!ob_enabled(ob)) return;
    ob_puts(tight() ? "(" : "( ", ob);
    bool written = false;
    const char *comment = nullptr; // the comment of the argument written last
    for (const xnode *cell = first; cell; cell = cell->right) {
        const xnode *e = cell_expr(cell);
        if (e && e->code == XN_ALTRET2) {
            altret_label(e->text);
            continue;
        }
        if (written) {
            ob_puts(tight() ? "," : ", ", ob);
            if (comment) argument_comment(comment, "    ", ob);
            gen_break(ob);
        }
        comment = cell->left && cell->left->code == XN_COMMENT ? cell->left->text : nullptr;
        gen_arg(cell, ob);
        written = true;
        if (e && e->code == XN_ALTRET) altret_label(e->text);
    }
    ob_puts(tight() ? ")" : " )", ob);
    if (comment) argument_comment(comment, "  ", ob);
}
