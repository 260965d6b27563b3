// src/input/function_scan.h - the names of the FUNCTIONs that a run's source files define, found
// by a quick look at their lines before any file is translated.
//
// A name that a routine only names in EXTERNAL and passes on is a subroutine unless something
// says otherwise; when the run defines a FUNCTION of that name, its C declaration must be a
// function's, or the C of a file that also holds the definition does not compile.
#pragma once

#include <string>

// Reads `path` (a missing file is left to the translation to report) and notes every FUNCTION
// statement's name.
void scan_defined_functions(const std::string &path);
// Whether a FUNCTION of this name (any case) was noted.
bool run_defines_function(const char *name);
// Forgets every name (a new run).
void clear_defined_functions();
