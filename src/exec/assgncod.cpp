// src/exec/assgncod.cpp - the C statement of an assignment node: numeric, LOGICAL and COMPLEX
// targets, character data stored into numeric storage, and the left side's C reference.
#include "diag/diag.h"
#include "exec/assign.h"
#include "exec/assign_parts.h"
#include "expr/chrexpr.h"
#include "expr/genexpr.h"
#include "expr/xtree.h"
#include "options/settings.h"
#include "output/outbuf.h"
#include "stmt/routine.h"
#include "symbols/arrays.h"

// The C operator of each assignment kind.
struct assign_op {
    int kind;
    const char *text;
};
static constexpr assign_op assign_ops[] = {
    {XN_ASSIGN, "="},       {XN_ADDASSIGN, "+="}, {XN_SUBASSIGN, "-="},
    {XN_MULASSIGN, "*="},   {XN_DIVASSIGN, "/="},
};

static const char *operator_text(int kind)
{
    for (const assign_op &o : assign_ops)
        if (o.kind == kind) return o.text;
    internal_error("assgncod:!=");
}

void write_left_side(const xnode *l, outbuf *ob)
{
    switch (l->code) {
    case XN_VAR: case XN_ARRAY: case XN_FUNC:
        gen_dclobj(l, ob);
        return;
    case XN_CTEXT:
        ob_puts(l->text, ob);
        return;
    default:
        error("illegal assignment");
    }
}

static const char *complex_prefix(int type) { return type == F_CPLX ? "cf" : "c"; }

// COMPLEX target: the right side converted to the target's complex type; a complex constant
// is written in that type at once.
static void complex_value(int type, const xnode *r, outbuf *ob)
{
    if (r->code == XN_CPLX) {
        xnode retyped = *r;
        retyped.type = (uint8_t)type;
        genexpr(&retyped, 1, ob);
        return;
    }
    genexpr(unode(XN_CAST, type, const_cast<xnode *>(r)), 1, ob);
}

// Numeric or LOGICAL target: a COMPLEX value gives its real part; character data its first
// character's code (INTEGER*1 targets and -STR=7). The value of a compound assignment keeps its
// parentheses (X = X * (Y + 1) gives x *= (y + 1)).
static void numeric_value(const xnode *r, int whole, outbuf *ob)
{
    if (typ_is_cplx(r->type)) {
        ob_puts(complex_prefix(r->type), ob);
        ob_puts("tof(", ob);
        genexpr(r, 1, ob);
        ob_putc(')', ob);
    } else if (r->type == F_CHAR) {
        gen_chrbyte(r, ob);
    } else {
        genexpr(r, whole, ob);
    }
}

static bool character_value(const xnode *r) { return r->type == F_CHAR || r->code == XN_HOLL; }

static bool cray_pointer(const xnode *l) { return l->code == XN_VAR && l->sym && l->sym->type == F_CRAYPTR; }

// Cray/Sun: p = value sets the pointee's C pointer, b = (float*)(value).
static void cray_pointer_value(const xnode *l, const xnode *r, outbuf *ob)
{
    const symbol *pointee = sym_data(l->sym)->crayptr;
    ob_puts(cref(l->sym, 1), ob);
    emit_spaced("=", ob);
    write_pointer_cast(pointee, ob);
    ob_putc('(', ob);
    genexpr(r, 1, ob);
    ob_putc(')', ob);
}

void assgncod(const xnode *n, outbuf *ob)
{
    const char *op = operator_text(n->code);
    const xnode *l = n->left, *r = n->right;
    if (cray_pointer(l)) {
        cray_pointer_value(l, r, ob);
    } else if (l->type == F_CHAR) {
        if (l->code == XN_SUBSTR) substr_copy(l, r, ob);
        else char_copy(l, r, ob);
    } else if (typ_is_cplx(l->type)) {
        write_left_side(l, ob);
        emit_spaced(op, ob);
        complex_value(l->type, r, ob);
    } else if (opt_on(OPT_STR, '7') || !character_value(r) || l->type == F_INT1) {
        write_left_side(l, ob);
        emit_spaced(op, ob);
        numeric_value(r, n->code == XN_ASSIGN, ob);
    } else {
        gen_memcall("memcpy", n, ob);
    }
    ob_putc(';', ob);
}
