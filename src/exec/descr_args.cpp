// src/exec/descr_args.cpp - VAX %DESCR arguments: a descriptor temporary filled by the run-time
// macro of the argument's form (array, CHARACTER data, CHARACTER value, scalar).
#include <string>

#include "diag/diag.h"
#include "exec/calls.h"
#include "expr/chrexpr.h"
#include "expr/expr_links.h"
#include "expr/xtree.h"
#include "output/outbuf.h"
#include "symbols/arrays.h"
#include "symbols/symbol.h"
#include "symbols/temps.h"

// The VAX data-type letter of a descriptor; 0 for a type that has none.
static char type_letter(int type, bool array) {
    if (typ_is_log(type)) return 'L';
    if (type == F_INT1) return 'B';
    if (typ_is_int(type)) return array ? 'L' : 'I';
    switch (type) {
    case F_REAL:
        return array ? 'F' : 'R';
    case F_DBL:
        return 'D';
    case F_QUAD:
        return 'Q';
    case F_CPLX:
    case F_DCPLX:
        return 'Z';
    case F_CHAR:
        return array ? 'T' : 0;
    default:
        return 0;
    }
}

// The element count of a whole array for DESCRA.
static void array_count(const symbol *a, outbuf *ob) {
    // Each branch writes the element count followed by the comma that separates it from the DTYPE
    // argument: a constant count when the dummy's size is known, else the nelem_text expression
    // cast to size_t.
    const dataobj *d = sym_data(a);
    if (a->flags & SF_DUMMY) {
        ob_puts("(size_t)", ob);
        if (d && d->nelem > 0) {
            ob_puts(strf("%d,", (int)d->nelem).c_str(), ob);
            return;
        }
        ob_putc('(', ob);
        nelem_text(a, ob);
        ob_puts("),", ob);
    } else if (a->flags & SF_BYADDR) {
        ob_puts(strf("%ld,", (long)xlink.object_size(a)).c_str(), ob);
    } else {
        ob_puts(strf("sizeof(%s),", cref(a, 0)).c_str(), ob);
    }
}

void gen_descr(const xnode *cell, outbuf *ob) {
    const xnode *e = cell->left;
    // Skips a comment node standing in front of the argument expression, as cell_expr does.
    if (e && e->code == XN_COMMENT) e = e->right;
    // d is the C name of the F_DESCR temporary, which every macro below takes as its first
    // argument.
    std::string d = cref(gettmp(F_DESCR), 0);
    bool array = e->code == XN_ARRAY && xn_has(e, XF_WHOLE);
    char letter = type_letter(cell->type, array);
    if (!letter && array) warn1("unsupported %DESCR() type, DESCRA(,,,DTYPE_U) gen'd");
    // A CHARACTER scalar has no letter but needs no warning: it is handled by DESCRC or DESCRS
    // below.
    if (!letter && !array && cell->type != F_CHAR)
        warn1("unsupported %DESCR() type, DESCRU() gen'd");
    // An unsupported type falls back to 'U', giving DESCRA(d,a,n,DTYPE_U) or DESCRU(d,&x).
    if (!letter) letter = 'U';
    if (array) {
        ob_puts(("DESCRA(" + d + ",").c_str(), ob);
        ob_puts(cref(e->sym, 0), ob);
        ob_putc(',', ob);
        array_count(e->sym, ob);
        ob_puts(strf("DTYPE_%c)", letter).c_str(), ob);
    } else if (e->type == F_CHAR &&
               (e->code == XN_VAR || e->code == XN_ARRAY || e->code == XN_SUBSTR)) {
        ob_puts(("DESCRC(" + d + ",").c_str(), ob);
        gen_chraddr(e, ob);
        ob_putc(',', ob);
        // A name with string-length storage measures its text with strlen; other CHARACTER data
        // goes by gen_chrlen.
        bool string = xn_link(e->code) == 'S' && e->sym->chrlen == CHRLEN_STRING;
        if (string)
            ob_puts(strf("strlen(%s)", cref(e->sym, 0)).c_str(), ob);
        else
            gen_chrlen(copytree(e), ob);
        ob_putc(')', ob);
    } else if (e->type == F_CHAR) {
        ob_puts(("DESCRS(" + d + ",").c_str(), ob);
        gen_chrexpr(e, ob);
        ob_putc(')', ob);
    } else {
        // The macro name carries the letter: a REAL scalar gives DESCRR(d,&x).
        ob_puts(strf("DESCR%c(%s,", letter, d.c_str()).c_str(), ob);
        gen_byref(e, ob);
        ob_putc(')', ob);
    }
}
