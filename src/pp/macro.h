// src/pp/macro.h - the preprocessor: macro table, expansion, built-ins, command lines,
// conditional translation, constant expressions and the metacommand variables.
//
// Every name the tokenizer's basic scanner delivers is offered to expand_name(); a preprocessor
// line (the reader's PP_MARKER) is handed to handle_command(). Names compare without regard to
// case throughout. The tables live for the whole run.
#pragma once

// Limits.
constexpr int MACRO_BUCKETS = 251;         // hash buckets of the macro and variable tables
constexpr int MAX_MACRO_ARGS = 30;         // parameters of one macro
constexpr int MACRO_PARAM_CODE = 200;      // parameter i is stored in a body as 200 + i
constexpr int MAX_COND_LEVELS = 19;        // nested conditional levels
constexpr int MAX_OPTIONS_TEXT = 510;      // characters of an #options line
// Runaway expansion: expansions in a row that deliver no token, expansions while one source
// line is read, built-in calls nested in their own arguments.
constexpr int MAX_EXPANSION_CHAIN = 256;
constexpr long MAX_LINE_EXPANSIONS = 10000;
constexpr int MAX_BUILTIN_NESTING = 64;

// Records.
struct macro {
    char *mac_name = nullptr;   // owned: the name as first defined
    char *mac_body = nullptr;   // owned: the body, or null for a macro defined empty
    int mac_nargs = 0;          // number of parameters, 0..30
    macro *next = nullptr;      // next entry of the bucket (older)
};

// The macro table.
void define_macro(const char *name, const char *body);   // no parameters; creates or replaces
const char *macro_value(const char *name);               // body ("" when empty), null if none
macro *find_macro(const char *name);
void undefine_macro(const char *name);
void set_pairs_setting(bool on);                          // -M=pairs

// Options and macros (option_macros.cpp).
void define_option_macros();      // the macros of the last interpretation of the options
void apply_options_and_macros();  // apply_options, then define_option_macros
void load_option_macros();        // evalopts: every macro NAME_OPT_ is appended to option NAME

// Metacommand variables ($DEFINE, $SET).
bool find_meta_var(const char *name, long *value);

// Expansion: true when `name` was a macro or built-in and its expansion has been pushed back
// into the statement stream. A runaway expansion is reported once, naming the macro, and
// expansion stays off for the rest of that source line.
bool expand_name(const char *name);
// The tokenizer delivered a token: the chain of expansions that produced nothing has ended.
void end_expansion_chain();

// Reads and carries out one preprocessor line (the tokenizer met PP_MARKER); the line is
// consumed on return, and so are the lines of branches that are not translated.
void handle_command();
int pp_cond_depth();   // conditional levels open

// Value of a FORTRAN PARAMETER constant for CDC5 C$ IF expressions; installed by the
// PARAMETER table, may be null.
extern bool (*pp_parameter_value)(const char *name, long *value);

// Predefined macros: run date and time, primary file name, reserved-word renames.
void predefine_macros(const char *primary_file);

// Forgets every macro, variable and conditional level (tests, start of a run).
void reset_preprocessor();
