// src/exec/do_stack.cpp - the DO stack: the variables of the loops open at this point, for the
// change checks of assignments and the reduced subscripts of -DO=r.
#include "diag/diag.h"
#include "exec/do_loops.h"
#include "expr/xtree.h"
#include "options/settings.h"
#include "stmt/routine.h"
#include "symbols/arrays.h"

struct do_entry {
    symbol *var;     // the loop variable
    symbol *reduced; // its reduced index variable, or null
    symbol *test;    // the limit's test variable, or null
    int level;       // control-stack level of a statement loop; 0 for an implied DO
};

static do_entry stack[MAX_DO_DEPTH];
static int depth;

void do_push(symbol *var, symbol *reduced, symbol *test, bool statement_loop) {
    if (depth > 0) do_check(var);
    if (depth == MAX_DO_DEPTH) limit_error("DO stack exceeded, DO loops nested too deeply");
    stack[depth++] = {var, reduced, test, statement_loop ? cs.top : 0};
}

void do_pop() {
    if (depth > 0) --depth;
}

void do_loop_closed() {
    while (depth > 0 && stack[depth - 1].level == 0)
        --depth;
    if (depth > 0 && stack[depth - 1].level > cs.top) --depth;
}

void do_check(symbol *s) {
    for (int i = depth - 1; i >= 0; --i) {
        const do_entry &e = stack[i];
        if (s == e.var) {
            warn1f("DO variable (%s) can't be changed inside DO loop", s->name);
        } else if (s == e.test && !opt_on(OPT_DO, 't')) {
            warn1f("DO=t option must be ON; test variable (%s) changed!", s->name);
            if (s->cls == CL_ARRAY || s->type == F_RECORD)
                warn1("DO test: check if same array element (or record member)");
        }
    }
}

xnode *do_reduced(xnode *subscript) {
    for (int i = depth - 1; i >= 0; --i) {
        if (!stack[i].reduced) continue;
        if (xnode *leaf = findterm(stack[i].var, subscript)) {
            leaf->sym = stack[i].reduced;
            return leaf;
        }
    }
    return nullptr;
}

void do_newroutine() { depth = 0; }

void install_do_links() { subscript_do_reduced = do_reduced; }
