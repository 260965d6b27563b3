// src/stmt/io_hooks.cpp - the routine driver's operations that the I/O statements use.
#include "io/io_links.h"
#include "stmt/routine.h"
#include "stmt/units.h"

void io_newline_indent(int delta, outbuf *ob) { newline_indent(delta, ob); }
void io_end_statement() { end_statement(); }
bool io_logif_body() { return logif_body(); }
void io_label_ref(long label) { cs_mark_goto(label); }
void io_decl_indent(outbuf *ob) { decl_indent(ob); }
void io_mark_used()
{
    if (!fst.io_used) fst.io_used = 1;
}
