// src/exec/calls.h - CALL, function references and argument passing, EXTERNAL.
//
// FORTRAN passes every argument by reference: variables and elements go by address, arrays by
// name, expressions through a temporary whose address is taken (ADR), CHARACTER data as an
// address followed by its length, alternate-return labels as the address of a return-index
// temporary that a switch after the call tests.
#pragma once

struct outbuf;
struct symbol;
struct xnode;

// ---- Statements ---------------------------------------------------------------------------------
// CALL after its keyword: 1 when the statement was dropped as a null call (_nulsub_), else 0.
int call_stmt();
// EXTERNAL (its names go through external_name of decl_links.h, which the EXTERNAL attribute of
// a type statement uses too).
void external_stmt();
// A name not yet classified becomes a procedure; a name of another class is an error.
void make_procedure(symbol *s);

// A whole array passed to a type conversion that is itself an argument of CALL: the loop that
// fills a temporary of the converted elements, written before the call, which passes it.
void fill_elemental_args(xnode *args, outbuf *ob);

// ---- Function references and argument lists (funcref.cpp, arguments.cpp, descr_args.cpp) --------
// A function or subroutine reference: its name (through its pointer for a dummy procedure) and
// its argument list.
void gen_funcref(const xnode *ref, outbuf *ob);
// Clean C: the callee of a call that no prototype in sight takes, cast to the function type its
// arguments give: "((float (*)(void *, char *, int))f)"; false (nothing written) for others.
bool gen_cast_callee(const xnode *ref, outbuf *ob);
// Clean C: the generic function pointer type a procedure argument travels as.
#define GENERIC_PROCEDURE "void (*)(void)"
// The parenthesised argument list of the cells `first`, `right` after `right`.
void gen_arglist(const xnode *first, outbuf *ob);
// The expression of an argument cell, without the comment that may stand in front of it.
const xnode *cell_expr(const xnode *cell);
// One argument cell, in its pass kind.
void gen_arg(const xnode *cell, outbuf *ob);
// A non-CHARACTER operand by reference: &x, an array's name, ADR(temp, value) for a value.
void gen_byref(const xnode *e, outbuf *ob);
// %DESCR(x): a descriptor temporary filled by the run-time macro of the argument's form.
void gen_descr(const xnode *cell, outbuf *ob);

// ---- Alternate returns (altret.cpp) -------------------------------------------------------------
// The labels of the call being written are collected while its arguments are written; the
// return-index temporary is taken where the first is passed.
void altret_begin();
void altret_label(const char *label);
bool altret_any();
const symbol *altret_temp();
// The switch after a call with alternate returns; nothing when it had none.
void gen_altret_switch(outbuf *ob);

// ---- Links (call_links.cpp) ---------------------------------------------------------------------
// The expression writer reaches function references and by-reference operands through this
// module (installed at the start of every file).
void install_call_links();
