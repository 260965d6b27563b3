// src/pp/pp_internal.h - pieces the preprocessor's files share.
#pragma once

#include <string>

// Errors inside a preprocessor line drop the line (pp_error); elsewhere they abandon the
// statement (error).
[[noreturn]] void pp_fail(const std::string &msg);
bool in_pp_command();
bool cdollar_line();   // a CDC5 C$ line is being carried out
// The next token of a preprocessor line (macros expanded or names as written); the line's end
// stays in the stream, so reading on gives it again.
int pp_next(char *buf, bool expand);

// Macro table internals.
macro *create_macro(const char *name);   // existing entry emptied, or a new one
void set_macro_body(macro *m, const std::string &body, int nargs);
void set_meta_var(const char *name, long value);
void remove_meta_var(const char *name);
void reset_macro_tables();

// Expansion state.
void reset_expansion();

// Conditional translation.
bool pp_active();                      // the top level is translated
bool is_cond_command(const char *cmd);
void run_cond_command(const char *cmd);
void reset_conditionals();

// Constant expressions: tokens up to the end of the line (one operand for $SET).
long eval_condition(bool cdollar);     // if, elif
long eval_value();                     // mefine
long eval_operand_value();             // set
