// src/expr/chrlen.cpp - lengths of CHARACTER data: as C text, as trees (INTEGER*2 leaves) for
// names, assumed-length dummies (x_L), CHARACTER*(*) functions and constants, and substrings.
#include <string>

#include "diag/diag.h"
#include "expr/chrexpr.h"
#include "expr/expr_links.h"
#include "expr/gen_internal.h"
#include "expr/intrinsic.h"
#include "options/settings.h"
#include "output/outbuf.h"
#include "symbols/decl_links.h"
#include "symbols/typestmt.h"

// Length trees have INTEGER*2 leaves: a number for a known length, or C text standing for a length
// that is only known at run time.
static xnode *length_leaf(unsigned len) { return snode(XN_NUM, F_INT2, std::to_string(len).c_str()); }
static xnode *length_text(const std::string &text) { return snode(XN_CTEXT, F_INT2, text.c_str()); }

// The function value of one of the routine's entry points.
static bool entry_value_of(const symbol *s)
{
    // True when s is the value symbol of any of the routine's entry points.
    for (int i = 0; i < entry_count(); i++)
        if (entry_value(i) == s) return true;
    return false;
}

xnode *chrlen_sym(const symbol *s)
{
    // The error names the routine by its first entry point, or gives no name when there is none; a
    // length is still built afterwards.
    if (s->chrlen == CHRLEN_STRING) {
        const symbol *unit = entry_count() > 0 ? entry_symbol(0) : nullptr;
        errorf("char length needed, canNOT prototype %s() argument (%s) as STRING", unit ? unit->name : "", s->name);
    }
    if (s->chrlen != CHRLEN_ASSUMED) return length_leaf(s->chrlen);
    // Assumed-length dummies and automatic data carry their length in a companion name: the
    // reference with _L appended (x_L).
    if ((s->flags & SF_DUMMY) || chr_automatic(s)) return length_text(std::string(cref(s, 0)) + "_L");
    if (s->cls == CL_PROC || entry_value_of(s)) return length_text("CHRFUNC_LEN");
    // A named constant's length is its literal's size minus the NUL, as C text such as
    // (sizeof(c)-1).
    if (s->cls == CL_PARAM) return length_text("(sizeof(" + std::string(cref(s, 1)) + ")-1)");
    return length_text("UNKNOWN_CHARLEN");
}

xnode *chrlen_expr(const xnode *leaf)
{
    const symbol *s = leaf->sym;
    if (xn_has(leaf, XF_MEMBER)) return length_leaf(xlink.member_len(leaf));
    // Dummies and the assumed or larger sentinel lengths go through chrlen_sym; the others use a
    // copy of their length tree, so the caller may change the result freely.
    if ((s->flags & SF_DUMMY) || s->chrlen >= CHRLEN_ASSUMED) return chrlen_sym(s);
    return s->lenexpr ? copytree(s->lenexpr) : length_leaf(s->chrlen);
}

xnode *chrsize_expr(const symbol *s)
{
    bool fixed = s->flags & SF_FIXSTR;
    // With no length tree, the text is the number, with +1 for NUL-terminated storage:
    // CHARACTER*10 gives 10+1.
    if (!s->lenexpr) return length_text(strf(fixed ? "%u" : "%u+1", s->chrlen));
    xnode *len = copytree(s->lenexpr);
    if (fixed) return len;
    // An operator tree is parenthesized so that the 1 is added to the whole length: N*2 becomes
    // (N*2)+1.
    xnode *paren = gen_operator(len) ? unode(XN_PAREN, len->type, len) : len;
    return bnode(XN_ADD, paren, digit_leaf(1, F_INT2));
}

// The recorded length of the string a substring is taken of.
static int string_len(const xnode *string)
{
    return xn_has(string, XF_MEMBER) ? xlink.member_len(string) : string->sym->chrlen;
}

// S(f:l): MIN(l, len) - f + 1, folded when constant; S(3:) of a CHARACTER*10 S gives 8.
xnode *substr_len(const xnode *sub)
{
    const xnode *string = sub->right;
    xnode *first = sub->left->left, *last = sub->left->right;
    // Unless -STR=n is set, a known string length caps the last position: S(1:20) of a
    // CHARACTER*10 S gives MIN(20,10)-1+1 = 10.
    if (!opt_on(OPT_STR, 'n') && string_len(string) < CHRLEN_ASSUMED)
        last = last ? bnode(XN_MIN, last, chrlen_expr(string)) : chrlen_expr(string);
    else if (!last)
        last = chrlen_expr(string);
    xnode *len = last;
    if (first) {
        // The first position is parenthesized so that it is subtracted whole: l-(i+1)+1.
        xnode *from = gen_operator(first) ? unode(XN_PAREN, first->type, first) : first;
        xnode *one = digit_leaf(1, F_INT2);
        len = bnode(XN_ADD, bnode(XN_MINUS, last, from), one);
    }
    return simp_sum(copytree(len));
}

int chr_const_len(const xnode *t)
{
    // Only name leaves, from XN_ARRAY to XN_STRUCTCON, of the lower symbol classes have a constant
    // length here; anything else gives 0.
    if (!t || t->code < XN_ARRAY || t->code > XN_STRUCTCON || t->sym->cls >= 9) return 0;
    int len = xn_has(t, XF_MEMBER) ? xlink.member_len(t) : t->sym->chrlen;
    return len < CHRLEN_ASSUMED ? len : 0;
}

void outchln(const xnode *t, outbuf *ob)
{
    if (t->code >= XN_ARRAY && t->code <= XN_STRUCTCON)
        genexpr(chrlen_expr(t), 1, ob);
    else if (t->code == XN_SUBSTR)
        genexpr(substr_len(t), 1, ob);
    else
        internal_warning("outchln:!obj");
}

void gen_chrlen(const xnode *t, outbuf *ob)
{
    while (t && (t->code == XN_TOCHAR || t->code == XN_PAREN)) t = t->right;
    if (!t || !ob_enabled(ob)) return;
    if (intr_runtime_length(t)) {
        gen_intr_chrlen(t, ob);
    } else if (t->code == XN_INTRIN && t->type == F_CHAR) {
        ob_puts(strf("%d", t->len).c_str(), ob);
    } else if (t->code == XN_INTRIN || t->type == F_INT1) {
        ob_putc('1', ob);
    } else if (t->type != F_CHAR) {
        ob_puts(strf("%d", typ_size(t->type)).c_str(), ob);
    } else if (xn_has(t, XF_MEMBER)) {
        ob_puts(strf("%u", (unsigned)xlink.member_len(t)).c_str(), ob);
    } else if ((t->code >= XN_ARRAY && t->code <= XN_STRUCTCON) || t->code == XN_SUBSTR) {
        outchln(t, ob);
    } else if (t->code == XN_STR || t->code == XN_HOLL || (t->code == XN_CTEXT && t->len)) {
        ob_puts(strf("%u", (unsigned)t->len).c_str(), ob);
    } else if (t->code == XN_CONCAT) {
        // A concatenation's length is written as a sum: 'AB'//'CDE' gives 2+3.
        gen_chrlen(t->left, ob);
        ob_putc('+', ob);
        gen_chrlen(t->right, ob);
    } else {
        internal_error(strf("gen_chrlen: id=%d", t->code));
    }
}
