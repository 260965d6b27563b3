// src/exec/char_copy.cpp - assignments to CHARACTER data: the copy into a whole variable or array
// element, chosen by the storage forms and the lengths known, and the copy into a substring.
//
// NUL-terminated CHARACTER*n storage always holds n characters and a NUL: every copy pads with
// blanks or cuts to the target's length. Fixed-length storage (SF_FIXSTR, structure members)
// holds n characters and no NUL.
#include "diag/diag.h"
#include "exec/assign_parts.h"
#include "expr/chrexpr.h"
#include "expr/genexpr.h"
#include "expr/intrinsic.h"
#include "expr/xtree.h"
#include "output/outbuf.h"
#include "symbols/arrays.h"

constexpr int STRCPY_LIMIT = 60;   // a constant is padded into the C literal below this length

static bool fixed_storage(const xnode *n)
{
    return (n->xflags & XF_MEMBER) || (n->sym->flags & SF_FIXSTR);
}

static bool linear_index(const xnode *n)
{
    return n->code == XN_ARRAY && n->right && n->right->code == XN_LINIDX;
}

// A variable or array element (not a whole array, not a linear-index element).
static bool char_object(const xnode *n)
{
    return (n->code == XN_VAR || (n->code == XN_ARRAY && !(n->xflags & XF_WHOLE))) && !linear_index(n);
}

// The constant length of a variable, array element or named constant; 0 otherwise.
static int object_len(const xnode *r)
{
    bool object = r->code == XN_VAR || r->code == XN_ARRAY || r->code == XN_PARAM;
    return object && r->type == F_CHAR ? chr_const_len(r) : 0;
}

// Between the arguments of a copy call: "," and a blank.
static void next_arg(outbuf *ob) { emit_space_after(",", ob); }

// CHARACTER data as the source of a fixed-length copy: its address, or for anything else (a
// constant, a function value, numeric storage) the operand the string routines take.
static void source_address(const xnode *r, outbuf *ob)
{
    bool data = r->type == F_CHAR && (r->code == XN_VAR || r->code == XN_ARRAY || r->code == XN_SUBSTR);
    if (data) gen_chraddr(r, ob);
    else gen_chrexpr(r, ob);
}

// strcpy( L, R ): the lengths agree, or a short constant is padded to L's length in C.
static void plain_copy(const xnode *l, const xnode *r, int n, outbuf *ob)
{
    emit_space_after("strcpy(", ob);
    gen_chraddr(l, ob);
    next_arg(ob);
    if (r->code == XN_STR) gen_cstring(r->text, n, ob);
    else gen_chrexpr(r, ob);
    emit_space_before(")", ob);
}

// CHARACTER*1 target: one character stored (c[0] = d[0], c[0] = 'A', c[0] = i).
static bool one_char_copy(const xnode *l, const xnode *r, int n, outbuf *ob)
{
    bool source = (r->type == F_CHAR && char_object(r)) || r->code == XN_STR || typ_is_int(r->type);
    if (n != 1 || !char_object(l) || !source) return false;
    gen_chraddr(l, ob);
    ob_puts("[0]", ob);
    emit_spaced("=", ob);
    if (r->code == XN_STR) {
        gen_char_const(r->text[0] ? (unsigned char)r->text[0] : ' ', ob);
    } else if (r->type == F_CHAR) {
        gen_chraddr(r, ob);
        ob_puts("[0]", ob);
    } else {
        genexpr(r, 1, ob);
    }
    return true;
}

// fchrlcpy( L, L's length, R's address, R's length ): fixed-length target. A source whose length
// is known only by evaluating it again (TRIM, REPEAT) goes by fchrncpy( L, L's length, R ).
static void fixed_copy(const xnode *l, const xnode *r, outbuf *ob)
{
    if (intr_runtime_length(r)) {
        emit_space_after("fchrncpy(", ob);
        gen_chraddr(l, ob);
        next_arg(ob);
        gen_chrlen(l, ob);
        next_arg(ob);
        gen_chrexpr(r, ob);
        emit_space_before(")", ob);
        return;
    }
    emit_space_after("fchrlcpy(", ob);
    gen_chraddr(l, ob);
    next_arg(ob);
    gen_chrlen(l, ob);
    next_arg(ob);
    source_address(r, ob);
    next_arg(ob);
    gen_chrlen(r, ob);
    emit_space_before(")", ob);
}

void char_copy(const xnode *l, const xnode *r, outbuf *ob)
{
    int n = chr_const_len(l), m = object_len(r);
    bool short_const = r->code == XN_STR && n > 0 && n < STRCPY_LIMIT;
    if (!fixed_storage(l) && (short_const || (n && m == n))) return plain_copy(l, r, n, ob);
    if (r->code == XN_CONCAT) return gen_concat_into(l, n, r, ob);
    if (one_char_copy(l, r, n, ob)) return;
    if (fixed_storage(l)) return fixed_copy(l, r, ob);
    emit_space_after(n && n < m ? "strlcpy(" : "f_strncpy(", ob);
    gen_chraddr(l, ob);
    next_arg(ob);
    gen_chrexpr(r, ob);
    next_arg(ob);
    gen_chrlen(l, ob);
    emit_space_before(")", ob);
}

// L = S(i:j). Fixed-length S: fchrncpy( &S[i-1], length, R ). Otherwise f_subscpy( S, i-1, j-1,
// S's length, R ), a missing i giving 0 and a missing j -1.
void substr_copy(const xnode *l, const xnode *r, outbuf *ob)
{
    const xnode *range = l->left, *s = l->right;
    if (fixed_storage(s)) {
        emit_space_after("fchrncpy(", ob);
        gen_chraddr(l, ob);
        ob_puts(", ", ob);
        gen_chrlen(l, ob);
        ob_puts(", ", ob);
        gen_chrexpr(r, ob);
        emit_space_before(")", ob);
        return;
    }
    emit_space_after("f_subscpy(", ob);
    gen_chraddr(s, ob);
    next_arg(ob);
    gen_substr_pos(range->left, ob);
    next_arg(ob);
    if (range->right) gen_substr_pos(range->right, ob);
    else ob_puts("-1", ob);
    next_arg(ob);
    gen_chrlen(s, ob);
    next_arg(ob);
    gen_chrexpr(r, ob);
    emit_space_before(")", ob);
}

// fchrlcpy( p, length, R's address, R's length ), p += length;
void char_element_copy(const symbol *p, const symbol *array, const xnode *r, outbuf *ob)
{
    emit_space_after("fchrlcpy(", ob);
    ob_puts(cref(p, 1), ob);
    next_arg(ob);
    write_element_length(array, ob);
    next_arg(ob);
    source_address(r, ob);
    next_arg(ob);
    gen_chrlen(r, ob);
    emit_space_before(")", ob);
    ob_puts(strf(", %s += ", cref(p, 1)).c_str(), ob);
    write_element_length(array, ob);
    ob_putc(';', ob);
}
