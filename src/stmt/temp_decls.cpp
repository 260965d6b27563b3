// src/stmt/temp_decls.cpp - temporaries in a routine's C text that are not declared with the
// locals: the vector temporaries with their values, and the CHRTMP pool with its set-up, its
// release before every return and its #undef at END.
#include <string>

#include "diag/diag.h"
#include "expr/genexpr.h"
#include "expr/xtree.h"
#include "output/outbuf.h"
#include "stmt/routine.h"
#include "stmt/routine_parts.h"
#include "stmt/units.h"
#include "symbols/temps.h"

// The next constructor element: the link is in `right`, past a leading unary minus.
static const xnode *next_element(const xnode *e)
{
    return (e->code == XN_MINUS && !e->left) ? e->right->right : e->right;
}

// "static long _Vl1[3] = {1,2,3};"
void write_vectmp_decls(outbuf *ob)
{
    for (int i = 0; i < vectmp_count(); i++) {
        const vectmp &v = vectmp_at(i);
        dataobj *d = sym_data(v.sym);
        decl_indent(ob);
        ob_puts(strf("static %s %s[%d] = {", typ_cname(v.sym->type), cref(v.sym, 1), d->nelem).c_str(), ob);
        for (const xnode *e = v.elements; e; e = next_element(e)) {
            if (e != v.elements) ob_putc(',', ob);
            genexpr(e, 1, ob);
        }
        ob_puts("};\n", ob);
        d->oflags |= OF_AUX40;
    }
}

void write_chrtmp_decls(outbuf *ob)
{
    if (!nchrtmps()) return;
    ob_puts(strf("#define NCHRTMPS %d\n", nchrtmps()).c_str(), ob);
    decl_indent(ob);
    ob_puts("CHRTMP _c[NCHRTMPS];\n", ob);
    decl_indent(ob);
    ob_puts("ini_chrtmp(_c,NCHRTMPS);\n", ob);
}

void write_chrtmp_release(outbuf *ob)
{
    if (!nchrtmps()) return;
    newline_indent(0, ob);
    ob_puts("rel_chrtmp(_c,NCHRTMPS);\n", ob);
}

void write_chrtmp_undef(outbuf *ob)
{
    if (nchrtmps()) ob_puts("#undef\tNCHRTMPS\n", ob);
}
