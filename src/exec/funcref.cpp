// src/exec/funcref.cpp - function and subroutine references: the name and the argument list.
#include "exec/calls.h"
#include "expr/xtree.h"
#include "output/outbuf.h"
#include "symbols/symbol.h"

void gen_funcref(const xnode *ref, outbuf *ob) {
    const symbol *s = ref->sym;
    bool pointer = s->flags & SF_BYADDR; // a dummy procedure
    if (!gen_cast_callee(ref, ob)) {
        if (pointer) ob_puts("(*", ob);
        ob_puts(cref(s, 1), ob);
        if (pointer) ob_putc(')', ob);
    }
    if (!ref->right || ref->right->code == XN_NOARGS)
        ob_puts("()", ob);
    else
        gen_arglist(ref->right, ob);
}
