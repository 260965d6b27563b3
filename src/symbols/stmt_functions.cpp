// src/symbols/stmt_functions.cpp - statement functions as C macros and the routine macro list.
#include "symbols/stmt_functions.h"

#include "output/outbuf.h"
#include "stmt/routine.h"
#include "symbols/symbol.h"

void stmt_function(symbol *) { not_yet_translated("statement function"); }
void write_sfunc_ref(const xnode *, outbuf *ob) { ob_puts("?sfunc?", ob); }
void add_routine_macro(symbol *) {}
void write_macro_undefs(outbuf *) {}
void macros_newroutine() {}
