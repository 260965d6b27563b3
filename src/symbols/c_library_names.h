// src/symbols/c_library_names.h - names that the headers of every generated C file (stdio.h,
// stdlib.h, string.h, math.h and the run-time library's) already declare at file scope.
//
// A FORTRAN procedure or COMMON block spelled like one of them would redeclare it with another
// type; such names get a trailing '_' in C, or more while the name with them is taken too.
#pragma once

#include <string>

bool clashes_with_c_library(const char *name);
// The name with as many trailing '_' as it needs to be none of those names.
std::string unclashed_name(std::string name);

// A FORTRAN name written in capitals as a C macro (PARAMETER constants, statement functions)
// must not be one of the headers' macros; such names get a trailing '_' too.
bool clashes_with_c_macro(const std::string &upper);
