// src/exec/do_loops.h - DO loops: the loop control, the for-line heads of statement loops and of
// the implied DO loops of DATA and I/O lists, DO WHILE and the Harris LOOP head, and the DO
// stack of active loop variables that assignments and subscripts consult.
#pragma once

#include "symbols/symbol.h"

struct outbuf;
struct xnode;

// ---- Limits -------------------------------------------------------------------------------------
constexpr int MAX_DO_DEPTH = 39; // DO stack entries: the 40th nested loop ends the run

// A DO control chain is a list of cells linked through `right` (xtree.h): XN_DOVAR (the loop
// variable's symbol, its type), XN_DOINIT (the start value; a second XN_DOINIT may hold an extra
// initial assignment of an implied DO), XN_DOLIMIT, XN_DOINCR (the digit 1 of the default
// INTEGER when none is written). Each cell carries the XF_CONST flag of its expression.

// ---- Statements ---------------------------------------------------------------------------------
// DO after its label (the driver has pushed the loop's control-stack entry): reads the control,
// writes the loop head.
void do_stmt();
// DO WHILE after its keyword, and the Harris LOOP head.
void dowhile_stmt();
void loop_stmt(outbuf *ob);

// ---- Loop control and heads (also for implied DO loops) -----------------------------------------
// The control chain from the start value on: XN_DOINIT, XN_DOLIMIT, XN_DOINCR.
xnode *do_control();
// The loop head of the control chain `control` (XN_DOVAR first): the default form, and the
// FORTRAN 77 trip-count form of -DO=7. Both push the DO stack. `reduce`: keep a reduced index
// variable; `delta`: indentation relative to the control stack.
void do_head(xnode *control, bool reduce, int delta, outbuf *ob);
void do_head77(xnode *control, bool reduce, int delta, outbuf *ob);

// ---- DO stack -----------------------------------------------------------------------------------
// A loop opens: its variable, its reduced index variable (-DO=r) or null, its test variable (the
// first variable of a limit that is not constant, kept without -DO=t) or null. A statement loop
// belongs to the control-stack level on top. The 40th entry ends the run.
void do_push(symbol *var, symbol *reduced, symbol *test, bool statement_loop);
// The innermost entry goes (implied DO lists, after their items).
void do_pop();
// A statement loop's control-stack level was closed: its entry goes, and so do implied-DO
// entries that an abandoned statement left behind.
void do_loop_closed();
// An assignment to `s` while loops are open: the loop-variable and test-variable warnings.
void do_check(symbol *s);
// The leaf of an active loop variable that `subscript` adds with a plus sign, re-pointed to the
// loop's reduced index variable; null when there is none.
xnode *do_reduced(xnode *subscript);
// Routine start: the stack is emptied.
void do_newroutine();
// Array subscripts reach do_reduced through the arrays module's hook (installed at the start of
// every file).
void install_do_links();
