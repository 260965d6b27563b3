// src/symbols/stmt_functions.h - statement functions as C macros, and the routine's list of the
// macros it defines (statement functions, array index macros), undefined at END.
#pragma once

struct outbuf;
struct symbol;
struct xnode;

// ---- Limits -------------------------------------------------------------------------------
constexpr int MAX_ROUTINE_MACROS = 500;   // macro names per routine; the 501st ends the run
constexpr int MAX_SFUNC_ARGS = 16;        // dummies of one statement function; the 17th ends the run

// ---- Statement functions ------------------------------------------------------------------
// The definition `name(args) = expr` of a CL_SFUNC symbol, the token reader at the '(': the
// line "#define NAME(args)\t(expr)" in the routine body, then the end of the statement.
void stmt_function(symbol *s);
// A reference: NAME() or NAME( a, b ) (the XN_SFUNC node and its value arguments).
void write_sfunc_ref(const xnode *ref, outbuf *ob);

// ---- The routine's macro list --------------------------------------------------------------
void add_routine_macro(symbol *s);    // entered once
void write_macro_undefs(outbuf *ob);  // "#undef\tNAME" for each, newest first (and NELEM_NAME)
void macros_newroutine();             // the list is emptied
