// src/symbols/stmt_functions.h - statement functions as C macros, and the routine's list of the
// macros it defines (statement functions, array index macros), undefined at END.
#pragma once

struct outbuf;
struct symbol;
struct xnode;

constexpr int MAX_ROUTINE_MACROS = 500;   // macro names per routine

void stmt_function(symbol *s);                        // the definition `name(args) = expr`
void write_sfunc_ref(const xnode *ref, outbuf *ob);   // a reference: NAME(args) or NAME()
void add_routine_macro(symbol *s);                    // entered once; the 501st is fatal
void write_macro_undefs(outbuf *ob);                  // "#undef\tNAME" for each, newest first
void macros_newroutine();                             // the list is emptied
