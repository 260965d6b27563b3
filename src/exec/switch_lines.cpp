// src/exec/switch_lines.cpp - the C switch statements that jump to labels: computed and assigned
// GO TO, arithmetic IF, and the alternate returns after a call.
#include "exec/branches.h"
#include "options/settings.h"
#include "output/outbuf.h"
#include "stmt/braces.h"
#include "stmt/routine.h"

void switch_begin(outbuf *ob) {
    newline_indent(0, ob);
    ob_puts("switch", ob);
    ob_puts(paren_open(), ob);
}

void switch_open(outbuf *ob) {
    ob_puts(paren_close(), ob);
    open_brace(ob);
}

void case_line(const std::string &text, outbuf *ob) {
    newline_indent(1, ob);
    ob_puts(text.c_str(), ob);
    ob_putc('\n', ob);
}

// The closing brace stands like the cases, or like the switch with -S=b and -S=w.
void switch_close(outbuf *ob) {
    bool like_statement = opt_on(OPT_S, 'b') || opt_on(OPT_S, 'w');
    newline_indent(like_statement ? 0 : 1, ob);
    ob_puts("}\n", ob);
}
