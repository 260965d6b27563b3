// src/symbols/typestmt.h - type statements (FORTRAN 77 and Fortran 90 forms), IMPLICIT, and the
// type rules: keyword-and-length mapping, promotion, widening, comparison.
//
// Declarations are recorded in the symbol table; nothing here writes C.
#pragma once

#include <cstdint>
#include <string>

#include "symbols/symbol.h"

// ---- Limits and codes -----------------------------------------------------------------------
constexpr int IMPLICIT_SLOTS = 28;     // A..Z, $ (and ? under -FOR=dg), _
constexpr int F90_DIM_TEXT_MAX = 255;  // text of a DIMENSION attribute
constexpr int SLOT_DOLLAR = 26;        // IMPLICIT slot of '$' (and '?' under -FOR=dg)
constexpr int SLOT_UNDERSCORE = 27;    // IMPLICIT slot of '_'

// Statement codes of the type keywords.
enum : int {
    KW_BYTE = 605,
    KW_CHARACTER = 610,
    KW_COMPLEX = 615,
    KW_DCOMPLEX = 617,
    KW_DOUBLE = 621,
    KW_INTEGER = 625,
    KW_LOGICAL = 630,
    KW_REAL = 635,
};

// IMPLICIT state of the routine.
enum : int { IMPL_DEFAULT = 0, IMPL_GIVEN = 1, IMPL_NONE = 2 };

// ---- Records --------------------------------------------------------------------------------
struct implicit_slot {
    uint8_t type;     // F_*
    uint16_t chrlen;  // CHARACTER length, 0 when none was given
};
extern implicit_slot implicit_table[IMPLICIT_SLOTS];
extern int implicit_state;

// The length expression of the last star length read by char_length / char_length90, or null
// when that length was a plain integer (or none was read).
extern xnode *last_lenexpr;

// ---- Type statements (type_statements.cpp, type_statements90.cpp) -------------------------------
// The driver has read the keyword and the statement length: for CHARACTER with char_length or
// char_length90 just before (1 when none was written), whose last_lenexpr is the statement's.
void typestmt(int keyword, int length, int unit_kind);
void typestmt90(int keyword, int length, int unit_kind);
// The bounds of a DIMENSION attribute, '(' to ')', as text (type statements, derived-type
// components).
std::string read_bounds_text();
// The next name of a declaration list, looked up or created; null at the end of the statement
// (left in the stream). Any other token is "expecting name, not ...".
symbol *decl_name();

// ---- Lengths and selectors (type_lengths.cpp) ----------------------------------------------------
int char_length();             // *n, *(*), *(expr); 0 when no '*' follows
int char_length90();           // (LEN=n) / (n) / (*), or the star form
// *n with -FX=s (or in a macro file); 0 when none. Without them a '*' after the type keyword
// arms the note naming the options the form needs for the error that follows.
int length_spec(int keyword);
int kind_selector(int keyword);
bool double_colon();
void ms_attributes(symbol *s);
extern bool length_spec_allowed;  // set while a macro file is read
// Set while a subprogram's type statement is read: a CHARACTER length may be an expression of
// its dummies and COMMON data (an automatic length, evaluated on entry).
extern bool runtime_length_allowed;

// ---- IMPLICIT (implicit.cpp, implicit_stmt.cpp) ---------------------------------------------------
void implicit_reset();         // routine start: default slots, state 0
void implicit_stmt();
void implicit_none();
void implicit_type(symbol *s);
// The type keyword (KW_*) that the name `word` begins, reading PRECISION or COMPLEX after
// DOUBLE; 0 when it is none.
int type_keyword(const char *word);
std::string type_keyword_spelling(int keyword); // "DOUBLE PRECISION"; "" for no type keyword
int implicit_slot_of(int c);   // slot of an initial character, -1 when none

// ---- CHARACTER storage (char_storage.cpp) ------------------------------------------------------
void setchrargs(symbol *s);
void char_storage(symbol *s);  // the fixed-length rule for a CHARACTER name
// A CHARACTER variable or array of automatic length: its length `x_L` is set on entry from its
// length expression (`lenexpr`); a dummy's replaces the length its caller passed.
bool chr_automatic(const symbol *s);
// A located error, and length 1, for such a local that COMMON, EQUIVALENCE or DATA names.
void chr_automatic_check(symbol *s);

// ---- Type rules (type_rules.cpp) ------------------------------------------------------------------
int type_map(int keyword, int length);  // statement error on an unsupported combination
int typ_promote(int type);
int typ_widen(int type);
bool typ_compare(int a, int b, const char *text);
