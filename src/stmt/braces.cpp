// src/stmt/braces.cpp - the brace and parenthesis style of block statements.
#include "stmt/braces.h"

#include "options/settings.h"
#include "output/outbuf.h"
#include "stmt/routine.h"

void open_brace(outbuf *ob, int delta) {
    if (opt_on(OPT_S, 'b') || opt_on(OPT_S, 'n')) {
        ob_putc('\n', ob);
        // The brace goes one level deeper under -S=n. For example, delta -1 gives indentation 0
        // with -S=n and -1 with -S=b.
        newline_indent(delta + (opt_on(OPT_S, 'n') ? 1 : 0), ob);
    }
    ob_putc('{', ob);
}

const char *paren_open() { return opt_on(OPT_S, 'o') ? " (" : "( "; }
const char *paren_close() { return opt_on(OPT_S, 'o') ? ") " : " )"; }
