// src/storage/namelist_tables.cpp - the C text of NAMELIST groups: the static tables, the
// address set-up at routine entry, and the READ and WRITE transfers.
#include <string>

#include "diag/diag.h"
#include "expr/genexpr.h"
#include "expr/xtree.h"
#include "io/io.h"
#include "io/io_links.h"
#include "options/settings.h"
#include "output/outbuf.h"
#include "stmt/units.h"
#include "storage/namelist.h"
#include "symbols/arrays.h"
#include "symbols/typestmt.h"

// The type text of each type code, CHARACTER apart.
static const struct {
    int type;
    const char *text;
} type_texts[] = {
    {F_LOG1, "LOG1,0,"},   {F_LOG2, "LOG2,0,"},    {F_LOG4, "LOG4,0,"},    {F_LOG8, "LOG8,0,"},
    {F_INT1, "BYT ,0,"},   {F_INT2, "SHORT,0,"},   {F_INT4, "LONG,0,"},    {F_INT8, "DBLLONG,0,"},
    {F_REAL, "FLOAT,0,"},  {F_DBL, "DBL,0,"},      {F_QUAD, "LONGDBL,0,"}, {F_CPLX, "CMPLX,0,"},
    {F_DCPLX, "DCMPLX,0,"},
};


static void type_text(const symbol *s, outbuf *ob)
{
    // CHARACTER gets CHAR when held without NUL (SF_FIXSTR), else CSTR, then its length field: 0
    // for an automatic length, the constant when within 1..CHRLEN_MAX, the generated length
    // expression, or 1.
    if (s->type == F_CHAR) {
        ob_puts((s->flags & SF_FIXSTR) ? "CHAR," : "CSTR,", ob);
        if (chr_automatic(s))
            ob_putc('0', ob);   // set at routine entry (gen_nlini)
        else if (s->chrlen > 0 && s->chrlen <= CHRLEN_MAX)
            ob_puts(strf("%d", s->chrlen).c_str(), ob);
        else if (s->lenexpr)
            genexpr(s->lenexpr, 1, ob);
        else
            ob_putc('1', ob);
        ob_putc(',', ob);
        return;
    }
    // Every other type takes its row's text, which ends with the length field 0.
    for (const auto &row : type_texts)
        if (row.type == s->type) return ob_puts(row.text, ob);
    // Unsigned and Cray-pointer names have no table type: the reader and writer skip them.
    ob_puts("-1,0,", ob);
}

// A constant bound: its value, or false.
static bool const_bound(const xnode *t, long dflt, long *v)
{
    // An absent bound takes the default, which bounds_text sets to 1 for lower bounds.
    if (!t) return *v = dflt, true;
    if (!isconst(t, true)) return false;
    *v = (long)eval_lexpr(t);
    return true;
}

// ", n,{l1,..},{u1,..}": rank and bounds in FORTRAN order; false, and nothing written, when a
// bound is not constant.
static bool bounds_text(const symbol *s, outbuf *ob)
{
    const dataobj *d = sym_data(s);
    // No bounds record, deferred bounds or rank 0 leave the entry without rank and bounds.
    if (!d || !d->dims || d->dims->deferred || d->ndims == 0) return false;
    long lo[MAX_DIMS], hi[MAX_DIMS];
    for (int i = 0; i < d->ndims; i++) {
        // Example with three dimensions: i = 0 reads k = 2, so lo and hi come out in FORTRAN
        // order.
        int k = d->ndims - 1 - i;   // the bounds record holds the last dimension first
        // A zero extent also counts as not constant; hi is then lo + extent - 1, so lower bound 0
        // and extent 10 give 9.
        if (!d->dims->extents[k] || !const_bound(d->dims->lower[k], 1, &lo[i])) return false;
        hi[i] = lo[i] + d->dims->extents[k] - 1;
    }
    std::string l, u;
    for (int i = 0; i < d->ndims; i++) {
        l += strf("%s%ld", i ? "," : "", lo[i]);
        u += strf("%s%ld", i ? "," : "", hi[i]);
    }
    // For A(10,5) this writes ", 2,{1,1},{10,5}".
    ob_puts(strf(", %d,{%s},{%s}", d->ndims, l.c_str(), u.c_str()).c_str(), ob);
    return true;
}

// The shape, then the rank and bounds when known; clean C gives every field, rank 0 when unknown.
static void shape_text(const symbol *s, outbuf *ob)
{
    const dataobj *d = sym_data(s);
    bool bounds = false;
    if (s->cls != CL_ARRAY || !d) {
        ob_puts("1,1", ob);
    } else {
        // A two-dimensional array gives its two stored extents; any other rank gives its element
        // count and 1.
        if (d->ndims == 2 && d->dims)
            ob_puts(strf("%ld,%ld", (long)d->dims->extents[0], (long)d->dims->extents[1]).c_str(), ob);
        else
            ob_puts(strf("%ld,1", (long)d->nelem).c_str(), ob);
        bounds = bounds_text(s, ob);
    }
    // With -CT=c an entry without bounds still fills every field, using rank 0.
    if (!bounds && opt_on(OPT_CT, 'c')) ob_puts(", 0,{0},{0}", ob);
}

// " /* name[e1][e2][e3] */" after an entry of three or more dimensions.
static void extents_comment(const symbol *s, outbuf *ob)
{
    const dataobj *d = sym_data(s);
    if (s->cls != CL_ARRAY || !d || d->ndims < 3 || !d->dims) return;
    ob_puts(" /* ", ob);
    ob_puts(cref(s, 0), ob);
    // The extents are written in the order the bounds record holds them.
    for (int i = 0; i < d->ndims; i++) ob_puts(strf("[%ld]", (long)d->dims->extents[i]).c_str(), ob);
    ob_puts(" */", ob);
}

void gen_nltables(outbuf *ob)
{
    for (int g = 0; g < nl_groups(); g++) {
        const nlgroup &grp = nl_group(g);
        // A group left without names gets no table.
        if (grp.nlcount == 0) continue;
        decl_indent(ob);
        ob_puts(strf("static NAMELIST %s[] = {\n", grp.nlname).c_str(), ob);
        for (int k = 0; k < grp.nlcount; k++) {
            const symbol *s = grp.nlitems[k];
            decl_indent(ob);
            // The address starts as NULL; gen_nlini stores it at each entry to the routine.
            ob_puts(strf(" { NULL, \"%s\", ", s->name).c_str(), ob);
            type_text(s, ob);
            ob_putc(' ', ob);
            shape_text(s, ob);
            // The last entry also closes the array initializer.
            ob_puts(k + 1 < grp.nlcount ? " }," : " } };", ob);
            extents_comment(s, ob);
            ob_putc('\n', ob);
        }
    }
}

void gen_nlini(outbuf *ob)
{
    if (nl_groups() == 0) return;
    decl_indent(ob);
    ob_puts("/*Initialize Namelist Objects: nlgrp[i].obj = &object;*/\n", ob);
    for (int g = 0; g < nl_groups(); g++) {
        const nlgroup &grp = nl_group(g);
        for (int k = 0; k < grp.nlcount; k++) {
            const symbol *s = grp.nlitems[k];
            decl_indent(ob);
            ob_puts(strf("%s[%d].obj = ", grp.nlname, k).c_str(), ob);
            // Arrays, names held by address and CHARACTER names use cref's text as it is; other
            // scalars take its address.
            if (s->cls != CL_ARRAY && !(s->flags & SF_BYADDR) && s->type != F_CHAR) ob_putc('&', ob);
            ob_puts(cref(s, 0), ob);
            ob_puts(";\n", ob);
            // Only an automatic-length CHARACTER entry, whose table length type_text wrote as 0,
            // gets its length from the name's _L value here.
            if (!chr_automatic(s)) continue;
            decl_indent(ob);
            ob_puts(strf("%s[%d].len = %s_L;\n", grp.nlname, k, cref(s, 0)).c_str(), ob);
        }
    }
    decl_indent(ob);
    ob_puts("/*finished initializing Namelist Objects*/\n", ob);
}

// ---- Transfers -------------------------------------------------------------------------------

int io_nl_lookup(const char *name) { return nl_lookup(name); }

void io_nl_readwrt(const io_ctl &ctl, xnode *group, bool write, outbuf *)
{
    // A missing or unknown group is reported as an internal error, not as a diagnostic of the
    // source.
    if (!group) internal_error("nl_readwrt:nullnl");
    const char *name = group->text;
    int g = nl_lookup(name);
    if (g < 0) internal_error("nl_readwrt:-1");
    const nlgroup &grp = nl_group(g);
    // A WRITE marks every name of the group used, a READ marks every name set.
    for (int k = 0; k < grp.nlcount; k++) grp.nlitems[k]->flags |= write ? SF_USED : SF_SET;
    // READ always calls readnamelist; WRITE calls wrt90namelist when -FX=9 is on, else
    // wrtnamelist.
    const char *call = !write ? "readnamelist(" : opt_on(OPT_FX, '9') ? "wrt90namelist(" : "wrtnamelist(";
    io_catch();
    // The entry count is left to the C compiler as the table's size divided by one entry's size.
    io_call(call, {io_unit(ctl.unit), strf("\"%s\"", name), grp.nlname,
                   strf("sizeof(%s)/sizeof(NAMELIST)", grp.nlname)});
    io_status(ctl, ctl.unit, true, false);
}
