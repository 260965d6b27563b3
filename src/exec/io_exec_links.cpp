// src/exec/io_exec_links.cpp - the operations of DO loops and the ASSIGN table that the I/O
// statements use (io_links.h): implied-DO control and loop heads, the change check of input
// items, and the ASSIGNed test of a format variable.
#include "exec/branches.h"
#include "exec/do_loops.h"
#include "io/io_links.h"

xnode *io_do_control() { return do_control(); }
void io_do_head(xnode *control, bool reduce, int delta, outbuf *ob) { do_head(control, reduce, delta, ob); }
void io_do_pop() { do_pop(); }
void io_do_check(symbol *s) { do_check(s); }
bool io_label_assigned(const symbol *s) { return assign_find(s) != nullptr; }
