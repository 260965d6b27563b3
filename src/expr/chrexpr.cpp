// src/expr/chrexpr.cpp - CHARACTER operands of the run-time string routines: NUL-terminated
// data by address, fixed-length data through nSTR, ntS and STR1 copies, constants as literals,
// numbers viewed as characters, and the value of one character.
#include <cstring>
#include <string>

#include "diag/diag.h"
#include "expr/chrexpr.h"
#include "expr/expr_links.h"
#include "expr/gen_internal.h"
#include "expr/genexpr.h"
#include "expr/intrinsic.h"
#include "options/settings.h"
#include "output/outbuf.h"
#include "symbols/arrays.h"
#include "symbols/temps.h"

static bool member(const xnode *t) { return xn_has(t, XF_MEMBER); }
static bool linidx(const xnode *t) { return t->right && t->right->code == XN_LINIDX; }
static bool data_leaf(const xnode *t) { return t->code == XN_VAR || t->code == XN_ARRAY; }

// A CHARACTER variable or array element: by address when NUL-terminated, else through a copy.
static void gen_chrdata(const xnode *t, outbuf *ob)
{
    int len = member(t) ? xlink.member_len(t) : t->sym->chrlen;
    bool fixed = member(t) || (t->sym->flags & SF_FIXSTR);
    if (fixed && len == 1 && !xn_has(t, XF_WHOLE) && (member(t) || !linidx(t)))
        gen_STR1(t, ob);
    else if (fixed)
        gen_ntstr(t, ob);
    else
        gen_chraddr(t, ob);
}

// A typeless or numeric constant as CHARACTER: its storage (by reference), or with -STR=7 the
// one character whose code is its value.
static void gen_chrnumber(const xnode *t, outbuf *ob)
{
    if (!opt_on(OPT_STR, '7')) {
        xlink.write_byref(t, ob);
        return;
    }
    xnode as_int = *t;
    as_int.type = (uint8_t)typ_default_int();
    char c = (char)eval_lexpr(&as_int);
    if (c)
        gen_cstring(std::string(1, c).c_str(), 0, ob);
    else
        ob_puts("\"\\000\"", ob);
}

// A number viewed as CHARACTER: its storage bytes as a string, or one character of its value
// (INTEGER*1, -STR=7).
static void gen_number_view(const xnode *x, outbuf *ob)
{
    if (x->type == F_SUBR) internal_error("gen_chrexpr:F_SUBR");
    if (x->type != F_INT1 && !opt_on(OPT_STR, '7'))
        gen_ntstr(x, ob);
    else
        gen_STR1(x, ob);
}

// The head of a copy of `len` characters into its own storage: a string temporary, or inside a
// statement function's macro the library's ring (a temporary chosen once for the macro would be
// shared by every reference of one statement).
static std::string copy_head(long len)
{
    if (gx.macro_def) return "ntS(";
    return std::string("nSTR(") + cref(getstrtmp((int)len), 1) + ",";
}

// A CHARACTER function's value lives in one static buffer per function, so each reference is
// copied into a string temporary before it meets another one (F(1)//F(2), F(1).EQ.F(2)). The
// copy has the length the caller declares, which also gives a CHARACTER*(*) function's value
// that length; where the caller knows none, the value is taken from the function's buffer.
static void gen_funcvalue(const xnode *t, outbuf *ob)
{
    if (t->len < 1 || t->len > CHRLEN_MAX) {
        gen_dclobj(t, ob);
        return;
    }
    ob_puts(copy_head(t->len).c_str(), ob);
    gen_dclobj(t, ob);
    ob_puts(strf(",%d)", t->len).c_str(), ob);
}

void gen_chrexpr(const xnode *t, outbuf *ob)
{
    if (!t || !ob_enabled(ob)) return;
    t = gen_skip_parens(t);
    switch (t->code) {
    case XN_ARRAY: case XN_VAR:
        if (t->type == F_CHAR)
            gen_chrdata(t, ob);
        else
            gen_number_view(t, ob);   // an integer operand of // (loose typing)
        break;
    case XN_STR: case XN_HOLL: gen_cstring(t->text, 0, ob); break;
    case XN_BIN: case XN_HEX: case XN_OCT: case XN_NUM: gen_chrnumber(t, ob); break;
    case XN_CONCAT: gen_concat(t, 0, ob); break;
    case XN_TOCHAR: gen_number_view(t->right, ob); break;
    case XN_CTEXT: ob_puts(t->text, ob); break;
    case XN_FUNC: gen_funcvalue(t, ob); break;
    default:
        if (gen_name_leaf(t))
            gen_dclobj(t, ob);
        else
            gen_ntstr(t, ob);
    }
    gen_break(ob);
}

// The constant length of what gen_ntstr copies, 0 when it is not known here.
static long copy_len(const xnode *t)
{
    if (member(t)) return xlink.member_len(t);
    if (t->type == F_CHAR && data_leaf(t) && t->len >= 1 && t->len <= CHRLEN_MAX) {
        if (!xn_has(t, XF_WHOLE)) return t->len;
        const dataobj *d = sym_data(t->sym);
        if (d && (d->aflags & (AF_VARBOUNDS | AF_INDEXED | AF_POINTER))) return 0;
        return (long)(d ? d->nelem : 1) * t->len;
    }
    if (t->code == XN_SUBSTR) {
        xnode *len = substr_len(t);
        if (isconst(len, true)) return eval_lexpr(len);
    }
    return 0;
}

void gen_ntstr(const xnode *t, outbuf *ob)
{
    if (!ob_enabled(ob)) return;
    if (long len = copy_len(t); len > 0) {
        ob_puts(copy_head(len).c_str(), ob);
        gen_chraddr(t, ob);
        ob_puts(strf(",%ld)", len).c_str(), ob);
        return;
    }
    ob_puts("ntS(", ob);
    if (t->type == F_CHAR && data_leaf(t) && xn_has(t, XF_WHOLE)) {
        // A whole array of variable size: its element count times the element length.
        gen_chraddr(t, ob);
        ob_puts(",(", ob);
        nelem_text(t->sym, ob);
        ob_puts(")*", ob);
        outchln(t, ob);
    } else if (t->type == F_CHAR) {
        gen_chraddr(t, ob);
        ob_putc(',', ob);
        outchln(t, ob);
    } else {
        xlink.write_byref(t, ob);
        ob_puts(strf(opts.c_int32 ? ",%u" : ",%uL", (unsigned)typ_size(t->type)).c_str(), ob);
    }
    ob_putc(')', ob);
}

void gen_STR1(const xnode *t, outbuf *ob)
{
    if (!ob_enabled(ob)) return;
    bool chardata = data_leaf(t) || member(t);
    if (t->type == F_CHAR && !chardata) internal_error("gen_STR1:!va");
    ob_puts("STR1(", ob);
    ob_puts(cref(gettmp(F_CHAR), 1), ob);
    ob_putc(',', ob);
    if (t->type == F_CHAR) {
        gen_chraddr(t, ob);
        ob_puts("[0]", ob);
    } else {
        genexpr(t, 1, ob);
    }
    ob_putc(')', ob);
}

void gen_chrbyte(const xnode *t, outbuf *ob)
{
    const char *cname = intr_cname(t);
    if (cname && (strcmp(cname, "itochr") == 0 || strcmp(cname, "sitochr") == 0)) {
        // CHAR(n): the value is n itself.
        ob_putc('(', ob);
        const xnode *e = t->right ? t->right->left : nullptr;
        genexpr(e && e->code == XN_COMMENT ? e->right : e, 1, ob);
        ob_putc(')', ob);
        return;
    }
    if (t->code == XN_STR || t->code == XN_HOLL) {
        gen_char_const((unsigned char)t->text[0], ob);
        return;
    }
    ob_puts("ichar(", ob);
    genexpr(t, 1, ob);
    ob_putc(')', ob);
}
