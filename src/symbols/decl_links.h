// src/symbols/decl_links.h - what the symbol table and the type statements use from modules that
// own other tables: array bounds, PARAMETER lists, SAVE, EXTERNAL, DATA items, COMMON access,
// the routine's entry points and declaration comments.
//
// decl_links.cpp holds stand-ins for the operations whose modules do not exist yet; a stand-in
// reports "not yet translated" or does the least that keeps the caller's records sound. The
// module that owns an operation takes its stand-in out of decl_links.cpp when it defines it.
#pragma once

#include "symbols/symbol.h"

// Arrays: frees a bounds record (and everything it owns).
void free_dims(dimrec *d);
// Arrays: reads an optional dimension list after a name; mode 0 in type, COMMON and RECORD
// statements, 1 in DIMENSION. True when a list was read.
bool read_dims(symbol *s, int mode);
// Arrays: the POINTER and TARGET attributes on one name.
void pointer_attr(symbol *s);
void target_attr(symbol *s);

// COMMON: the text written before a COMMON member's name ("" when none).
const char *common_prefix(const symbol *s);

// Routine: the entry points (0 the routine itself, then each ENTRY); a subroutine entry point
// has no function-value variable.
int entry_count();
symbol *entry_symbol(int i);
symbol *entry_value(int i);
bool in_function();  // the routine is a FUNCTION (its entry points are function entry points)

// PARAMETER: the Fortran 90 list that follows `, PARAMETER ::` in a type statement.
void param90_list(int type, uint16_t chrlen, xnode *lenexpr);
// SAVE: one name.
void save_name(symbol *s);
// EXTERNAL: one name.
void external_name(symbol *s);

// DATA: registers a name as a DATA item of this unit (typestmt initial values); false when the
// DATA module refuses it. data_slash_values reads "v, ... /" (the closing slash consumed) and
// data_value90 one Fortran 90 initial value; both store the initialisation for the name.
bool data_register(symbol *s);
void data_slash_values(symbol *s);
void data_value90(symbol *s);


// Declaration comments: attaches the trailing comment of the line to the name (-S=z, -S=t).
void attach_decl_comment(symbol *s);
