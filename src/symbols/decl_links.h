// src/symbols/decl_links.h - what the symbol table and the type statements use from modules that
// own other tables: EXTERNAL, DATA items, COMMON access,
// the routine's entry points and declaration comments.
//
// decl_links.cpp adapts the modules that exist (entry points) and holds stand-ins for the others;
// a stand-in reports "not yet translated" or does the least that keeps the caller's records
// sound. The module that owns an operation takes its stand-in out of decl_links.cpp when it
// defines it.
#pragma once

#include "symbols/symbol.h"

// COMMON: the text written before a COMMON member's name ("" when none).
const char *common_prefix(const symbol *s);

// Routine: the entry points (0 the routine itself, then each ENTRY); a subroutine entry point
// has no function-value variable.
int entry_count();
symbol *entry_symbol(int i);
symbol *entry_value(int i);
bool in_function();  // the routine is a FUNCTION (its entry points are function entry points)

// EXTERNAL: one name.
void external_name(symbol *s);

// DATA: registers a name as a DATA item of the unit (unit_kind: its header's statement code)
// for an initial value in a type statement; false when the DATA module refuses it.
bool data_register(symbol *s, int unit_kind);
// DATA: reads the constant list "c, ... /" of -FX=t (closing slash consumed; a missing one is
// "too many constants in data list, expecting '/'") and stores the initialisation.
void data_slash_values(symbol *s);
// DATA: reads the Fortran 90 initial value after '=' (a constant, or an array constructor of
// as many constants as the array has elements), checks it against the name and stores it.
void data_value90(symbol *s);

// Structures: the storage size in bytes of one element of a RECORD object, and the C name of
// its structure.
long struct_size(const symbol *s);
const char *struct_cname(const symbol *s);
// EQUIVALENCE: the routine's sets whose storage comes from the heap (-ALLOC); they take the
// slots of _alloc after the local objects.
int equiv_heap_count();

// Declaration comments: attaches the trailing comment of the line to the name (-S=z, -S=t).
void attach_decl_comment(symbol *s);
