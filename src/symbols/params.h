// src/symbols/params.h - named constants (PARAMETER): the file's table of values, the PARAMETER
// statements that fill it, and the #define lines written from it.
//
// A constant is a C macro named by the FORTRAN name in upper case. Its record lives for the
// whole source file, keyed by that macro name, so that a later routine defining the same value
// writes nothing and one defining another value writes an #undef before the new #define.
#pragma once

#include <cstdint>

#include "symbols/symbol.h"

struct outbuf;
struct xnode;

// ---- Limits -------------------------------------------------------------------------------
constexpr unsigned PARAM_BUCKETS = 127;

// ---- Records ------------------------------------------------------------------------------
// Value record of a named constant, attached through `obj` to every CL_PARAM symbol.
struct param_rec {
    char *macro;        // the name in upper case: every C reference to the constant
    char *text;         // C text of the value; null until the first definition
    char *chars;        // a CHARACTER value's characters, null when not known as a constant
    uint8_t type;       // F_*
    uint16_t slot;      // include slot of the defining statement, 0 the primary file
    bool pending;       // the #define must still be written
    bool redefined;     // the value changed after a #define was written: #undef first
    int64_t ival;       // integer and logical values (64 bits for INTEGER*8)
    double dval;        // REAL*4 and REAL*8 values
    param_rec *next;    // bucket chain
};

// ---- The table (params.cpp) ----------------------------------------------------------------------
// The include slot of the statement being read (0: the primary file); installed by the module
// that numbers include files.
extern int (*param_include_slot)();
// The record of a FORTRAN name (its macro name is the name in upper case), created without a
// value when new.
param_rec *param_record(const char *name);
// Start of a source file: the table is emptied, and the values are offered to the expression
// evaluator and the preprocessor's C$ IF expressions.
void params_newfile();
// The pending #define lines of the routine's constants of one include slot (slot 0 with
// -OP=n: only those referenced), with #undef before a changed value.
void write_parameters(int slot, outbuf *ob);

// Accessors for the expression code: the value text of a CL_PARAM symbol or null; its value
// as an integer or a double (0 when it has none).
const char *param_value_text(const symbol *s);
int64_t param_int(const symbol *s);
double param_dbl(const symbol *s);

// ---- Statements (param_stmt.cpp) ------------------------------------------------------------------
// PARAMETER ( name = value { , name = value } ), or without parentheses with -FXV=u.
void stmt_parameter();
// The list after `type, PARAMETER ::` (Fortran 90): the statement's type and length.
void parameter90(int type, uint16_t chrlen, xnode *lenexpr);
