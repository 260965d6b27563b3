// src/pp/macro.h - the preprocessor: macro table, expansion, built-ins, command lines,
// conditional translation, constant expressions and the metacommand variables.
//
// Every name the tokenizer's basic scanner delivers is offered to expand_name(); a preprocessor
// line (the reader's PP_MARKER) is handed to handle_command(). Names compare without regard to
// case throughout.
#pragma once

#include <string>

// Limits.
constexpr int MACRO_BUCKETS = 251;        // hash buckets of the macro and variable tables
constexpr int MAX_MACRO_ARGS = 30;        // parameters of one macro
constexpr int MACRO_PARAM_CODE = 200;     // parameter i is stored in a body as 200 + i
constexpr int MAX_COND_LEVELS = 19;       // nested #if levels
constexpr int MAX_EXPANSION_DEPTH = 200;  // nested expansions before a macro is called recursive

// Records.
struct macro {
    char *mac_name = nullptr;   // owned: the name as first defined
    char *mac_body = nullptr;   // owned: the body, or null for a macro defined empty
    int mac_nargs = 0;          // number of parameters, 0..30
    macro *next = nullptr;      // next entry of the bucket (older)
};

// The macro table (run-wide).
void define_macro(const char *name, const char *body);   // no parameters; replaces
const char *macro_value(const char *name);               // body ("" when empty), null if none
macro *find_macro(const char *name);
void undefine_macro(const char *name);
void set_pairs_setting(bool on);                          // -M=pairs

// Expansion: true when `name` was a macro or built-in and its expansion has been pushed back
// into the statement stream.
bool expand_name(const char *name);

// Reads and carries out one preprocessor line (the tokenizer met PP_MARKER); the line is
// consumed on return.
void handle_command();

// Lines are read normally only while this holds (the top conditional level is active).
bool pp_active();
// Conditional levels open (the reader's end-of-file check compares with it).
int pp_cond_depth();

// Predefined macros: run date and time, primary file name, reserved-word renames.
void predefine_macros(const char *primary_file);

// Metacommand variables ($DEFINE, $SET).
bool find_meta_var(const char *name, long *value);

// Forgets every macro, variable and conditional level (tests, start of a run).
void reset_preprocessor();
