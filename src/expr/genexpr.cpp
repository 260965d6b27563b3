// src/expr/genexpr.cpp - the expression writer's dispatch: each node kind to its writer, and
// the unary operators, parentheses, LEN and %LOC written here; the line-break rule.
//
// The tree's shape decides the C grouping: operands are written with `whole` 0, and only the
// parentheses of the source (XN_PAREN) and the writers that need them add any.
#include "diag/diag.h"
#include "expr/chrexpr.h"
#include "expr/expr_links.h"
#include "expr/gen_internal.h"
#include "options/settings.h"
#include "output/outbuf.h"

genexpr_state gx;

constexpr int BREAK_COLUMN = 65;   // an operand that ends past this column ends its line

void gen_break(outbuf *ob)
{
    if (!gx.breaks || !ob_enabled(ob) || ob_column(ob, opts.tab_width) <= BREAK_COLUMN) return;
    if (gx.macro_def) ob_putc('\\', ob);
    ob_putc('\n', ob);
    indent(xlink.indent_depth(), ob);
    ob_puts("  ", ob);
}

bool gen_name_leaf(const xnode *n) { return n && n->code >= XN_ARRAY && n->code <= XN_INTRIN; }

bool gen_operator(const xnode *n)
{
    return xn_binary(n) || (n && ((n->code == XN_MINUS && !n->left) || n->code == XN_NOT || n->code == XN_BNOT));
}

bool gen_char_operand(const xnode *n) { return n && (n->type == F_CHAR || n->code == XN_HOLL); }

bool gen_byaddr_scalar(const xnode *n)
{
    return n && n->code == XN_VAR && n->sym && !xn_has(n, XF_MEMBER) && (n->sym->flags & SF_BYADDR);
}

bool gen_bits64() { return opt_on(OPT_FX, '8') || opts.vendor == VND_CRAY; }

const xnode *gen_skip_parens(const xnode *n)
{
    while (n && n->code == XN_PAREN && n->right) n = n->right;
    return n;
}

// ( e ): dropped when the caller writes a whole expression; an .AND. or .OR. inside writes its
// own parentheses.
static void gen_paren(const xnode *n, int whole, outbuf *ob)
{
    const xnode *inner = n->right;
    if (whole || (inner && (inner->code == XN_AND || inner->code == XN_OR))) {
        genexpr(inner, whole, ob);
        return;
    }
    ob_putc('(', ob);
    genexpr(inner, 1, ob);
    ob_putc(')', ob);
}

// Binary operators that bind less tightly in C than a negation of their value: a negated sum
// built by a statement handler keeps its grouping. Products and quotients negate alike.
static bool loose_under_minus(const xnode *x)
{
    if (!xn_binary(x)) return false;
    return x->code != XN_MUL && x->code != XN_DIV && x->code != XN_REM && x->code != XN_POWER;
}

// -x
static void gen_negation(const xnode *n, outbuf *ob)
{
    if (typ_is_cplx(n->type)) {
        gen_complex_neg(n, ob);
        return;
    }
    ob_putc('-', ob);
    if (loose_under_minus(n->right)) {
        ob_putc('(', ob);
        genexpr(n->right, 1, ob);
        ob_putc(')', ob);
        return;
    }
    gen_operand(n->right, ob);
}

// .NOT. x and bitwise not: !l for LOGICAL, ~i otherwise.
static void gen_not(const xnode *n, outbuf *ob)
{
    bool logical = n->code == XN_NOT && typ_is_log(n->type);
    ob_putc(logical ? '!' : '~', ob);
    if (gen_name_leaf(n->right)) {
        genexpr(n->right, 0, ob);
    } else {
        ob_putc('(', ob);
        genexpr(n->right, 1, ob);
        ob_putc(')', ob);
    }
    gen_break(ob);
}

// LEN(c): (length); a comment that stood before the argument follows the ")" as in argument
// lists, and the expression goes on on the next line.
static void gen_len(const xnode *n, outbuf *ob)
{
    const xnode *arg = n->left;
    const char *comment = nullptr;
    if (arg && arg->code == XN_COMMENT) {
        comment = arg->text;
        arg = arg->right;
    }
    ob_putc('(', ob);
    gen_chrlen(arg, ob);
    ob_putc(')', ob);
    if (!comment) return;
    ob_putc(opt_on(OPT_S, 'i') ? '\t' : ' ', ob);
    emit_comment_line(comment, ob);
    indent(xlink.indent_depth(), ob);
    ob_puts("    ", ob);
}

// %LOC(x): (long) and the address of x, an integer of the pointer's size on either target.
static void gen_loc(const xnode *n, outbuf *ob)
{
    const xnode *arg = n->left ? n->left->left : nullptr;
    if (arg && arg->code == XN_COMMENT) arg = arg->right;
    ob_puts("(long)", ob);
    if (arg && arg->type == F_CHAR)
        gen_chraddr(arg, ob);
    else if (arg)
        xlink.write_byref(arg, ob);
}

static bool logical_kind(int code) { return code == 370 || (code >= XN_AND && code <= 389); }

// Kinds past the operators: leaves, constants and the inline forms.
static void gen_other(const xnode *t, int whole, outbuf *ob)
{
    switch (t->code) {
    case XN_SHIFT: case XN_ROTAT: gen_shift(t, ob); return;
    case XN_POWER: gen_power(t, ob); return;
    case XN_CPLX: gen_complex_const(t, ob); return;
    case XN_SUBSTR: gen_substr_char(t, ob); return;
    case XN_MIN: case XN_MAX: gen_intrns_op(t, whole, ob); return;
    case XN_LEN: gen_len(t, ob); return;
    case XN_CAST: case XN_SFCAST: gen_cast(t, whole, ob); return;
    case XN_LOC: gen_loc(t, ob); return;
    case XN_VAREND:   // end of a MAX/MIN list: SEND, IEND, FEND
        ob_putc(t->type == F_INT2 ? 'S' : t->type == F_INT4 || t->type == F_INT8 ? 'I' : 'F', ob);
        ob_puts("END", ob);
        return;
    default: break;
    }
    if (gen_special_leaf(t, ob)) return;
    internal_warningf("genexpr: id=%d", t->code);
    ob_puts(" ??? ", ob);
}

void genexpr(const xnode *t, int whole, outbuf *ob)
{
    if (!t || !ob_enabled(ob)) return;
    if (t->type == F_CHAR) {
        gen_chrexpr(t, ob);
        return;
    }
    switch (t->code) {
    case XN_PAREN: gen_paren(t, whole, ob); return;
    case XN_NOT: case XN_BNOT: gen_not(t, ob); return;
    case XN_REM: case XN_BAND: case XN_MUL: case XN_ADD: case XN_DIV: case XN_BXOR: case XN_BOR:
    case XN_SHR: case XN_SHL:
        gen_arith(t, ob);
        return;
    case XN_MINUS:
        if (t->left)
            gen_arith(t, ob);
        else
            gen_negation(t, ob);
        return;
    case XN_NUM: gen_dclobj(t, ob); return;
    default: break;
    }
    if (gen_name_leaf(t))
        gen_dclobj(t, ob);
    else if (xn_relational(t->code))
        gen_relational(t, ob);
    else if (logical_kind(t->code))
        gen_logical(t, whole, ob);
    else
        gen_other(t, whole, ob);
}
