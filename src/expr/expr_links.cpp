// src/expr/expr_links.cpp - the stand-ins of the expression links (see expr_links.h).
#include "expr/expr_links.h"

#include <cstring>

#include "diag/diag.h"
#include "expr/genexpr.h"
#include "expr/intrinsic.h"
#include "expr/xtree.h"
#include "options/settings.h"
#include "output/outbuf.h"

static void no_temps() {}
static int64_t no_param_int(const symbol *) { return 0; }
static double no_param_dbl(const symbol *) { return 0; }

static int64_t type_size(const symbol *s)
{
    const dataobj *d = sym_data(s);
    // A CHARACTER element counts its declared length only when it is below CHRLEN_ASSUMED,
    // otherwise 0; other types take typ_size. A symbol without a data object counts as one
    // element, so a CHARACTER*8 array of 10 elements gives 8*10 = 80 when 8 is below
    // CHRLEN_ASSUMED.
    int64_t elem = s->type == F_CHAR ? (s->chrlen < CHRLEN_ASSUMED ? s->chrlen : 0) : typ_size(s->type);
    return elem * (d ? d->nelem : 1);
}

// The text "abc" gives 4, counting the terminating NUL.
static int64_t text_size(const xnode *str) { return (int64_t)strlen(str->text) + 1; }
static bool never() { return false; }
static void no_proto(symbol *) {}
static bool no_prototype(const symbol *) { return false; }
// Returning false means the prototype never decides the pass kind, so the cell's code and type
// stay as they are.
static bool no_proto_arg(symbol *, int, xnode *) { return false; }
static void no_count(symbol *, int) {}
static bool no_cast(const symbol *, int) { return false; }
static bool not_by_value(const symbol *) { return false; }
// The object node comes back unchanged, so no member path is consumed.
static xnode *no_member(xnode *n) { return n; }
static int node_len(const xnode *n) { return n->len; }
// Declared [[noreturn]]: no symbol is ever returned, so any array constructor ends at this error.
[[noreturn]] static symbol *no_vector(int, int, xnode *)
{
    error("array constructor not yet translated");
}
static void no_label(const char *) {}
static void nothing() {}
static const char *no_comment() { return nullptr; }

// name(a,b): the arguments by value.
static void call_by_value(const xnode *ref, outbuf *ob)
{
    // The name is followed by the right-linked argument cells, each written whole. XN_NOARGS marks
    // empty parentheses and gives "f()". For f(a,b) the comma follows a only because another cell
    // comes after it.
    ob_puts(ref->sym->name, ob);
    ob_putc('(', ob);
    if (ref->right && ref->right->code != XN_NOARGS)
        for (const xnode *cell = ref->right; cell; cell = cell->right) {
            genexpr(cell->left, 1, ob);
            if (cell->right) ob_putc(',', ob);
        }
    ob_putc(')', ob);
}

// ( a, b ): the arguments by value, each through the cast writer.
static void arglist_by_value(const xnode *args, outbuf *ob)
{
    // Under -S=s the list is always tight; under -S=j it is tight only inside subscripts. Tight
    // gives "(a,b)", otherwise "( a, b )".
    bool tight = opt_on(OPT_S, 's') || (gx.subscript_depth > 0 && opt_on(OPT_S, 'j'));
    ob_puts(tight ? "(" : "( ", ob);
    for (const xnode *cell = args; cell; cell = cell->right) {
        // A cell whose expression is wrapped in an XN_COMMENT node writes the node's right child,
        // so the comment text is left out.
        const xnode *e = cell->left && cell->left->code == XN_COMMENT ? cell->left->right : cell->left;
        genexpr(e, 1, ob);
        // Stopping before the separator keeps a trailing comma off the last argument; gen_break
        // after each separator lets a long list break between arguments.
        if (!cell->right) break;
        ob_puts(tight ? "," : ", ", ob);
        gen_break(ob);
    }
    ob_puts(tight ? ")" : " )", ob);
}

// &x for a variable (x for a by-address dummy), a for a whole array, &a[..] for an element.
static void byref_object(const xnode *arg, outbuf *ob)
{
    bool object = (arg->code == XN_VAR || arg->code == XN_ARRAY) && !xn_has(arg, XF_MEMBER) && arg->type != F_CHAR;
    if (!object) error("by-reference operand not yet translated");
    // A whole array without subscripts is written as its bare C reference, with no '&'.
    if (arg->code == XN_ARRAY && !arg->right) {
        ob_puts(cref(arg->sym, 0), ob);
        return;
    }
    // A by-address scalar already holds the address, so it gets no '&'; an array element always
    // gets one.
    if (!(arg->sym->flags & SF_BYADDR) || arg->code == XN_ARRAY) ob_putc('&', ob);
    if (arg->code == XN_ARRAY)
        genexpr(arg, 0, ob);
    else
        ob_puts(cref(arg->sym, 1), ob);
}

[[noreturn]] static void no_subscripts(const xnode *, const symbol *, outbuf *)
{
    error("array element not yet translated");
}
[[noreturn]] static void no_member_text(const xnode *, outbuf *)
{
    error("structure member not yet translated");
}
static const char *no_param_text(const symbol *) { return nullptr; }
static int no_indent() { return 0; }

// All 31 links are filled, the intrinsic links with the intrinsic module's own functions. The
// table stays separate from xlink so it can be copied back.
static const expr_links standins = {
    .reset_stmt_temps = no_temps,
    .param_int = no_param_int,
    .param_dbl = no_param_dbl,
    .object_size = type_size,
    .ctext_size = text_size,
    .in_executable = never,
    .intrinsic_lookup = intr_lookup,
    .intrinsic_call = intr_call,
    .intrinsic_arg = intr_asarg,
    .intrinsic_argtype = spfargtyp,
    .proto_use = no_proto,
    .has_prototype = no_prototype,
    .proto_arg = no_proto_arg,
    .proto_count = no_count,
    .cast_call = no_cast,
    .dummy_by_value = not_by_value,
    .parse_member = no_member,
    .member_len = node_len,
    .vector_temp = no_vector,
    .label_ref = no_label,
    .mark_altret = nothing,
    .complex_used = nothing,
    .inline_comment = no_comment,
    .write_funcref = call_by_value,
    .write_intrinsic = outintrns,
    .write_arglist = arglist_by_value,
    .write_byref = byref_object,
    .write_subscripts = no_subscripts,
    .write_member = no_member_text,
    .param_text = no_param_text,
    .indent_depth = no_indent,
};

expr_links xlink = standins;

// Copying the whole table back undoes every link installed since start-up.
void reset_expr_links() { xlink = standins; }
