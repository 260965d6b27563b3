// src/symbols/c_library_names.h - names that the headers of every generated C file (stdio.h,
// stdlib.h, string.h, math.h and the run-time library's) already declare at file scope.
//
// A FORTRAN procedure or COMMON block spelled like one of them would redeclare it with another
// type; such names get a trailing '_' in C.
#pragma once

bool clashes_with_c_library(const char *name);
