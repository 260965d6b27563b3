// src/exec/assign.h - assignment statements and the C assignment of an XN_ASSIGN node.
#pragma once

struct outbuf;
struct symbol;
struct xnode;

// Compound-assignment node kinds, made only by the -OP=a rewrite.
enum : int { XN_ADDASSIGN = 2000, XN_SUBASSIGN = 2001, XN_MULASSIGN = 2002, XN_DIVASSIGN = 2003 };

void assign_stmt();                          // the current statement is an assignment
void assgncod(const xnode *n, outbuf *ob);   // the C statement of an assignment node, with ';'
// RETURN n in a SUBROUTINE: the line storing n in the alternate-return variable; false when no
// integer expression follows.
bool return_assign(symbol *altret, outbuf *ob);
