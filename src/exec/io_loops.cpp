// src/exec/io_loops.cpp - what the I/O statements reach of the DO and ASSIGN modules (io_links.h):
// the implied DO loops of I/O lists and the ASSIGNed format variables.
#include "exec/branches.h"
#include "exec/do_loops.h"
#include "io/io_links.h"
#include "output/outbuf.h"

xnode *io_do_control() { return do_control(); }

// An implied DO is written in the default form, the -DO=i flag as its reduce flag.
void io_do_head(xnode *control, bool reduce, int delta, outbuf *ob) {
    do_head(control, reduce, delta, ob);
    ob_putc('\n', ob);
}

void io_do_pop() { do_pop(); }
void io_do_check(symbol *s) { do_check(s); }

// FMT=K: an ASSIGN of the routine, read so far, names K.
bool io_label_assigned(const symbol *s) { return assign_find(s) != nullptr; }
