// src/io/io_links.h - what the I/O statements use from the modules above them: the routine
// driver's C lines and labels, DO-loop heads, the ASSIGN table and NAMELIST transfers.
//
// The routine driver defines its operations in src/stmt/io_hooks.cpp, the DO-loop and ASSIGN
// modules theirs in src/exec/io_exec_links.cpp, the NAMELIST module its own in
// src/storage/namelist_tables.cpp.
#pragma once

struct io_ctl;
struct outbuf;
struct symbol;
struct xnode;

// Routine driver: starts a C line (pending label, indentation of delta + the open blocks).
void io_newline_indent(int delta, outbuf *ob);
// Routine driver: the statement ends here; its trailing comment, or a newline, into Hold.
void io_end_statement();
// Routine driver: the statement is the body of a logical IF written without braces.
bool io_logif_body();
// Routine driver: a statement label is the target of a jump (END=, ERR=).
void io_label_ref(long label);
// Routine driver: the indentation of a declaration line inside a function.
void io_decl_indent(outbuf *ob);
// Routine driver: the file uses I/O (kvio.h is included before the routine).
void io_mark_used();

// ASSIGN: the integer variable has been ASSIGNed a label.
bool io_label_assigned(const symbol *s);

// DO loops: the control after "v =" (start, limit, increment cells); the loop head of an
// implied DO (`control` begins with the XN_DOVAR cell) at the indentation delta, up to its
// opening brace, the line left open; the end of that loop in the DO stack; the change check
// for a variable.
xnode *io_do_control();
void io_do_head(xnode *control, bool reduce, int delta, outbuf *ob);
void io_do_pop();
void io_do_check(symbol *s);

// NAMELIST: the group's index, or -1; the transfer of a READ or WRITE naming a group.
int io_nl_lookup(const char *name);
void io_nl_readwrt(const io_ctl &ctl, xnode *group, bool write, outbuf *ob);
