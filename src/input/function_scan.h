// src/input/function_scan.h - the names of the FUNCTIONs that a run's source files define, and
// which dummies of each routine are CHARACTER, found by a quick look at their lines before any
// file is translated.
//
// A name that a routine only names in EXTERNAL and passes on is a subroutine unless something
// says otherwise; when the run defines a FUNCTION of that name, its C declaration must be a
// function's, or the C of a file that also holds the definition does not compile.
#pragma once

#include <string>

// Reads `path` (a missing file is left to the translation to report) and notes every FUNCTION
// statement's name, and the dummies of every routine header with the CHARACTER ones among them.
void scan_defined_functions(const std::string &path);
// Whether a FUNCTION of this name (any case) was noted.
bool run_defines_function(const char *name);
// Whether dummy argument `position` (from 1) of a routine the run defines is declared CHARACTER
// by a CHARACTER statement of the routine: 1 yes, 0 no, -1 not known (the routine is not in the
// run, or its header continues past the first line).
int run_dummy_is_character(const char *routine, int position);
// Forgets every name (a new run).
void clear_defined_functions();
