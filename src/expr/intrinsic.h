// src/expr/intrinsic.h - FORTRAN's intrinsic functions: the run's table of generic names and
// specific functions, the resolution of a call to its specific, the replacement of calls by C
// operators and constants, the INTRINSIC statement, and the C text of what stays a call.
//
// The table is assembled once per run (intr_init) from the built-in sections the options choose
// and from the intrnsdef statements of the macro files. Every record goes to the head of its
// lists and none is removed, so a generic's specifics are searched latest first.
#pragma once

#include <cstddef>
#include <cstdint>

#include "symbols/symbol.h"

struct outbuf;
struct xnode;

// ---- Limits and codes -----------------------------------------------------------------------
constexpr int INTR_BUCKETS = 127;     // buckets of each of the two name tables
constexpr int INTR_MAX_ARGS = 124;    // argument count of a definition; a call may have 123

// Argument types besides the type codes.
enum : uint8_t {
    IA_ARRAY = 19,     // a whole array (Fortran 90 intrinsics, -FX=9)
    IA_POINTER = 22,   // a pointer
};

// Argument counts besides 0..124 (0: the call is written with empty parentheses).
enum : uint8_t {
    IN_ONE_OR_TWO = 125,   // one or two; a second argument 0 is supplied
    IN_NONE_OR_ONE = 126,  // none or one; a missing argument is supplied as 0
    IN_TWO_OR_MORE = 127,  // two or more; more than two call the "v" form with an end marker
};

// ---- Records --------------------------------------------------------------------------------
// One specific function.
struct intr_specific {
    char *name;           // as tokenized (int_, max_), or null: reachable only through its generic
    char *cname;          // C text written instead of the name; null: the name; "": nothing,
                          // the call becomes its parenthesised argument list
    uint8_t rtype;        // result type
    uint8_t atype;        // the type of every argument (or IA_ARRAY, IA_POINTER)
    uint8_t nargs : 7;    // 0..124, IN_ONE_OR_TWO, IN_NONE_OR_ONE, IN_TWO_OR_MORE
    uint8_t inln : 1;     // a cast or macro: never passed as an argument, no -CT=f suffix
    intr_specific *hnext; // next in the same bucket of the specific names
    intr_specific *gnext; // next specific of the same generic
};

// One generic name; the name text lives in the same allocation.
struct intr_generic {
    char *name;
    intr_specific *first;   // its specifics, latest registered first
    intr_generic *hnext;    // next in the same bucket of the generic names
};

// One row of a built-in section.
struct intr_row {
    const char *generic;  // generic name or null
    const char *name;     // specific name or null
    const char *cname;    // C text, "" empty, null none
    uint8_t rtype;
    uint8_t atype;
    uint8_t nargs;
    bool inln;
};
struct intr_section {
    const intr_row *rows;
    size_t count;
    bool yields;   // a generic or specific name the macro files defined keeps their definition
};

// ---- The built-in sections (intrinsic_table.cpp) -------------------------------------------------
// The sections the options choose, in the order they are registered; returns their count.
constexpr int INTR_MAX_SECTIONS = 7;
int intr_sections(intr_section out[INTR_MAX_SECTIONS]);

// ---- Intrinsic subroutines (intrinsic_subroutines.cpp) ---------------------------------------
struct intr_subroutine {
    const char *name;     // as tokenized
    const char *cname;    // the library function
    const char *cname8;   // the one for a DOUBLE PRECISION first argument, or null
    const char *params;   // one letter per argument: c CHARACTER, p any other; upper case: required
    bool milspec;         // known only with -FX=m
};
// The intrinsic subroutine of a called name under the current options, or null.
const intr_subroutine *intr_find_subroutine(const char *name);
// True when the name is an intrinsic subroutine that the current options leave out.
bool intr_subroutine_gated(const char *name);
// The library function a CALL with the argument cells `args` reaches.
const char *intr_subroutine_cname(const intr_subroutine *sub, const xnode *args);
// The cells `args` (or an XN_NOARGS leaf) checked against the subroutine's count and completed
// with a null address for each argument left out (and a length 0 for a CHARACTER one).
xnode *intr_subroutine_args(const intr_subroutine *sub, xnode *args);

// The -FX letter of a section the options leave out that knows the name; 0 for none.
char intr_gated_option(const char *name);
// The warning and note for a name called as an external that is an intrinsic function or
// subroutine under other options; nothing for any other name.
void intr_note_gated(const char *name);

// ---- The table (intrinsic_registry.cpp) ----------------------------------------------------------
// Start of the run, after the macro files: registers the built-in sections. A faulty table ends
// the run.
void intr_init();
// Tests: empties the table.
void intr_clear();
intr_generic *intr_find_generic(const char *name);
intr_specific *intr_find_specific(const char *name);
// A new generic at the head of its bucket, with no specifics.
intr_generic *intr_new_generic(const char *name);
// A new specific record (named ones at the head of their bucket), not yet in a generic's list.
intr_specific *intr_new_specific(const char *name, const char *cname, int rtype, int atype,
                                 int nargs, bool inln);

// ---- intrnsdef statements of macro files (intrinsic_defs.cpp) ------------------------------------
// intrnsdef generic|-, specific|-, type [, argtype [, [count] [, ctext]]]; the name was read.
void intrnsdef_stmt();

// ---- Names and calls (intrinsic_resolve.cpp) -----------------------------------------------------
// An unclassified name followed by '(': true when it names an intrinsic (it is then CL_INTRIN).
bool intr_lookup(symbol *s);
// The node of a reference to a CL_INTRIN symbol with its parsed by-value argument list: the
// call of its specific, or the operator, cast or constant that replaces it.
xnode *intr_call(symbol *s, xnode *args);
// Makes `s` CL_INTRIN with its generic or specific `record` (a data-object record it had goes).
void intr_classify(symbol *s, void *record);
// The inline flag of a CL_INTRIN symbol (of its generic's first specific).
bool inln_intrns(const symbol *s);
// The argument type of a specific's symbol; 0 for a generic.
int spfargtyp(const symbol *s);
// Does a CL_INTRIN symbol's specific take arguments of their own types, a whole array by its
// address (BESJN(N, X), ETIME(TARRAY))?
bool intr_mixed_args(const symbol *s);

// ---- Operators replacing calls (intrinsic_inline.cpp) --------------------------------------------
// The replacement of the call `n` (rules by name and generic), or `n` itself.
xnode *intr_replace(symbol *s, xnode *n, int argtype);

// ---- CHARACTER intrinsics with arguments of several kinds (intrinsic_chars.cpp) -------------------
// The argument kinds of a CL_INTRIN symbol's specific, one letter each: C CHARACTER, I integer,
// L logical, lower case for an optional argument (left out of the call when not given); null
// for a specific whose arguments share one type.
const char *intr_arg_kinds(const symbol *s);
// The 1-based position of an argument keyword of such a specific; 0 when it has none of the name.
int intr_keyword_position(const symbol *s, const char *keyword);
// True when `count` arguments fit such a specific (false for any other).
bool intr_arg_count_fits(const intr_specific *f, int count);
// True when a call's CHARACTER result has a length known only at run time (TRIM, REPEAT, ...).
bool intr_runtime_length(const xnode *n);
// That length as C text (it evaluates the arguments again).
void gen_intr_chrlen(const xnode *n, outbuf *ob);

// ---- INTRINSIC (intrinsic_stmt.cpp) ---------------------------------------------------------------
void intrinsic_stmt();

// ---- C text (intrinsic_gen.cpp) --------------------------------------------------------------------
// An intrinsic name passed as an actual argument.
xnode *intr_asarg(symbol *s);
// For an XN_INTRIN node of a named specific its C text (null when the name is written); null
// for a nameless specific; "" for any other node.
const char *intr_cname(const xnode *n);
// An XN_INTRIN node: a call, or the wrapper name of an intrinsic passed as an argument.
void outintrns(const xnode *n, outbuf *ob);
