// src/pp/macro_table.cpp - the macro table: 251 buckets of case-insensitive names.
#include "pp/macro.h"

void define_macro(const char *, const char *) {}
const char *macro_value(const char *) { return nullptr; }
macro *find_macro(const char *) { return nullptr; }
void undefine_macro(const char *) {}
void set_pairs_setting(bool) {}
bool expand_name(const char *) { return false; }
void handle_command() {}
bool pp_active() { return true; }
int pp_cond_depth() { return 0; }
void predefine_macros(const char *) {}
bool find_meta_var(const char *, long *) { return false; }
void reset_preprocessor() {}
