// src/exec/call_links.cpp - what the expression writer reaches of the calls module through its
// links: function references, argument lists and by-reference operands.
#include "exec/calls.h"
#include "expr/expr_links.h"

void install_call_links() {
    xlink.write_funcref = gen_funcref;
    xlink.write_arglist = gen_arglist;
    xlink.write_byref = gen_byref;
}
