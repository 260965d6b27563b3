// src/expr/gen_leaves.cpp - the leaves of an expression in C: names (variables, array elements,
// named constants, references handed to their owners), numeric constants, logical and other
// special leaves, and C character constants.
#include <cstring>
#include <string>

#include "diag/diag.h"
#include "expr/chrexpr.h"
#include "expr/expr_links.h"
#include "expr/gen_internal.h"
#include "options/settings.h"
#include "output/outbuf.h"
#include "symbols/stmt_functions.h"

// A structure member path or a record object: the structures module writes it.
static bool member_or_record(const xnode *n) { return xn_has(n, XF_MEMBER) || n->type == F_RECORD; }

// x, or *x for a by-address dummy.
static void gen_var(const xnode *n, outbuf *ob)
{
    if (member_or_record(n)) {
        xlink.write_member(n, ob);
        return;
    }
    if (n->sym->flags & SF_BYADDR) ob_putc('*', ob);
    ob_puts(cref(n->sym, 1), ob);
}

// Arrays reached by one index into their storage: one dimension, offset vector or descriptor.
static bool indexed_directly(const symbol *s)
{
    const dataobj *d = sym_data(s);
    if (!d) return true;
    return d->ndims <= 1 || (d->aflags & (AF_OFFSETVEC | AF_POINTER)) || (d->oflags & OF_ALLOCATABLE);
}

// a[_i] or ((float*)a)[_i]: an element reached by a 0-based linear index variable.
static void gen_linidx(const xnode *n, outbuf *ob)
{
    std::string name = cref(n->sym, 0);
    if (indexed_directly(n->sym))
        ob_puts(name.c_str(), ob);
    else
        ob_puts(strf("((%s*)%s)", typ_cname(n->type), name.c_str()).c_str(), ob);
    ob_putc('[', ob);
    ob_puts(cref(n->right->sym, 0), ob);
    ob_putc(']', ob);
}

// An array element (the C reference, then the subscripts) or a whole array.
static void gen_element(const xnode *n, outbuf *ob)
{
    if (member_or_record(n)) {
        xlink.write_member(n, ob);
    } else if (!n->right) {
        ob_puts(cref(n->sym, 0), ob);
    } else if (n->right->code == XN_LINIDX) {
        gen_linidx(n, ob);
    } else {
        gen_subscripted(n, ob);
    }
}

void gen_subscripted(const xnode *n, outbuf *ob)
{
    ob_puts(cref(n->sym, 1), ob);
    depth_raise depth(gx.subscript_depth);
    breaks_off no_breaks;
    xlink.write_subscripts(n->right, n->sym, ob);
}

static bool has_exponent_or_point(const char *text) { return strpbrk(text, ".eE") != nullptr; }

// A constant as written; real suffixes need a point or exponent to stay real in C.
static void gen_number(const xnode *n, outbuf *ob)
{
    std::string text = n->text;
    if (n->type == F_DBL) {
        size_t d = text.find_first_of("dD");
        if (d != std::string::npos) {
            internal_warningf("gen_dclobj:F_DBL_d: %s", n->text);
            text[d] = 'e';
        }
    }
    const char *suffix = n->type == F_QUAD ? "L" : n->type == F_REAL && opt_on(OPT_CT, 's') ? "f" : "";
    if (*suffix && !has_exponent_or_point(text.c_str())) text += '.';
    ob_puts((text + suffix).c_str(), ob);
}

// A reference written by another module, with the call-argument depth raised.
static void gen_reference(void (*writer)(const xnode *, outbuf *), const xnode *n, outbuf *ob)
{
    depth_raise args(gx.call_depth);
    writer(n, ob);
}

void gen_dclobj(const xnode *leaf, outbuf *ob)
{
    if (!ob_enabled(ob)) return;
    if (leaf->type == F_CHAR && (leaf->code == XN_VAR || leaf->code == XN_ARRAY)) {
        gen_chrexpr(leaf, ob);
        return;
    }
    switch (leaf->code) {
    case XN_VAR: gen_var(leaf, ob); return;
    case XN_ARRAY: gen_element(leaf, ob); return;
    case XN_SFARG:
        ob_putc('(', ob);
        ob_puts(cref(leaf->sym, 0), ob);
        ob_putc(')', ob);
        return;
    case XN_PARAM: ob_puts(cref(leaf->sym, 1), ob); return;
    case XN_SFUNC: write_sfunc_ref(leaf, ob); return;
    case XN_FUNC:
        // A REAL function returns a C double; under -CT=s its value is rounded to REAL before
        // it meets other operands, as FORTRAN computes with it.
        if (leaf->type == F_REAL && opt_on(OPT_CT, 's')) ob_puts("(float)", ob);
        gen_reference(xlink.write_funcref, leaf, ob);
        return;
    case XN_STRUCTCON: gen_reference(xlink.write_funcref, leaf, ob); return;
    case XN_INTRIN: gen_reference(xlink.write_intrinsic, leaf, ob); return;
    case XN_NUM: gen_number(leaf, ob); return;
    default:
        internal_warningf("gendclobj:badobj: id=%d", leaf->code);
        ob_puts("?obj?", ob);
    }
}

// A digit leaf: 0..9, with "L" for INTEGER*4 under a 16-bit C int and "." for real types.
static void gen_digit(const xnode *n, outbuf *ob)
{
    ob_putc('0' + (n->code - XN_DIGIT0), ob);
    if (n->type == F_INT4 && !opts.c_int32) ob_putc('L', ob);
    if (n->type >= F_REAL && n->type <= F_QUAD) ob_putc('.', ob);
}

bool gen_special_leaf(const xnode *n, outbuf *ob)
{
    if (xn_digit(n->code)) {
        gen_digit(n, ob);
        return true;
    }
    switch (n->code) {
    case XN_TRUE: ob_puts("TRUE", ob); return true;
    case XN_FALSE: ob_puts("FALSE", ob); return true;
    case XN_HEX: case XN_OCT: case XN_BIN: gen_typeless(n, ob); return true;
    case XN_HOLL: outholl(n, opt_on(OPT_STR, 'h'), ob); return true;
    case XN_STR: gen_char_const((unsigned char)n->text[0], ob); return true;
    case XN_STAR: ob_putc('1', ob); return true;
    case XN_CTEXT: ob_puts(n->text, ob); return true;
    case XN_SIZEOF:
        ob_puts("sizeof(", ob);
        // CHARACTER data: the object itself, not a NUL-terminated copy of it.
        if (n->left && n->left->type == F_CHAR && n->left->code != XN_STR)
            gen_chraddr(n->left, ob);
        else
            genexpr(n->left, 1, ob);
        ob_putc(')', ob);
        return true;
    default:
        return false;
    }
}

void gen_char_const(int c, outbuf *ob)
{
    static const struct {
        int code;
        const char *text;
    } escapes[] = {{0, "'\\0'"},  {7, "'\\a'"},  {9, "'\\t'"},   {10, "'\\n'"},
                   {12, "'\\f'"}, {13, "'\\r'"}, {'\'', "'\\''"}, {'\\', "'\\\\'"}};
    c &= 0xff;
    for (const auto &e : escapes)
        if (e.code == c) {
            ob_puts(e.text, ob);
            return;
        }
    ob_puts((c >= 32 && c <= 126 ? strf("'%c'", c) : strf("'\\%03o'", (unsigned)c)).c_str(), ob);
}
