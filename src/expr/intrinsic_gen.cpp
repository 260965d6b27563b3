// src/expr/intrinsic_gen.cpp - the C text of intrinsics: a call of its specific (the "v" form of
// a long MAX or MIN list, the f form of -CT=f), an intrinsic passed as an actual argument through
// its wrapper name.
#include <cstring>
#include <strings.h>

#include "diag/diag.h"
#include "expr/expr_links.h"
#include "expr/intrinsic.h"
#include "expr/xtree.h"
#include "options/settings.h"
#include "output/outbuf.h"

xnode *intr_asarg(symbol *s)
{
    if (inln_intrns(s)) error("inline specific intrinsic can't be passed as arg");
    const intr_specific *f = nullptr;
    if (s->type == F_GENERIC) {
        const intr_generic *g = (const intr_generic *)s->obj;
        for (f = g->first; f && !(f->name && strcasecmp(f->name, g->name) == 0); f = f->gnext) {
        }
        if (!f) error("only specific intrinsics can be passed as args");
    } else {
        f = (const intr_specific *)s->obj;
    }
    return lnode(XN_INTRIN, f->rtype, f);
}

const char *intr_cname(const xnode *n)
{
    if (n->code != XN_INTRIN) return "";
    return n->spf && n->spf->name ? n->spf->cname : nullptr;
}

static bool casts(const intr_specific *f) { return f->cname && f->cname[0] == '('; }

// The table writes INTEGER*4 in the forms of C's long: the cast "(long)" and labs(), whose long
// result under LP64 would keep the magnitude of -2147483648 that INTEGER*4 cannot hold.
static const char *int4_text(const char *cname)
{
    static const struct { const char *table, *lp64; } forms[] = {{"(long)", "(Int_4)"}, {"labs", "abs"}};
    for (const auto &f : forms)
        if (strcmp(cname, f.table) == 0) return typ_lp64() ? f.lp64 : f.table;
    return cname;
}

void outintrns(const xnode *n, outbuf *ob)
{
    const intr_specific *f = n->spf;
    if (!f) {
        ob_puts("?spfintrinsic?", ob);
        return;
    }
    const xnode *args = n->right;
    if (args && args->code == XN_VARARGS) {
        ob_putc('v', ob);
        args = args->right;
    }
    // Passed as an argument, the wrapper keeps the table's name (labs_).
    ob_puts(!f->cname ? f->name : args || f->nargs == 0 ? int4_text(f->cname) : f->cname, ob);
    bool single = f->atype == F_REAL;
    bool suffixed = opt_on(OPT_CT, 'f') && !f->inln && single && !casts(f);
    if (suffixed) ob_putc('f', ob);
    if (f->nargs == 0) {
        ob_puts("()", ob);
        return;
    }
    if (args) {
        xlink.write_arglist(args, ob);
        return;
    }
    // Passed as an argument: the wrapper that takes its arguments by address.
    if (f->inln) internal_error("outintrns:inlnaddr");
    if (casts(f)) error("can't pass intrinsic when translated to a C cast");
    if (single && !suffixed) ob_putc('f', ob);
    ob_putc('_', ob);
}
