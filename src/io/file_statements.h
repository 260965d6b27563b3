// src/io/file_statements.h - what the file statements (OPEN, CLOSE, INQUIRE, positioning, DELETE,
// FIND) share: their frame and the forms of their arguments.
#pragma once

#include <string>

#include "io/io.h"

// '(' and the control list; without '(' the statement's own error.
void paren_ctlist(io_ctl &ctl, io_kind kind, const char *missing);
// Before the statement's lines: the line writer and the logical-IF braces.
void file_begin(const io_ctl &ctl);
// After them: IOSTAT= and ERR= (with the stream test when `stream`), the braces, the end.
void file_end(const io_ctl &ctl, bool stream);
// A specifier's value as a call argument (a CHARACTER value as a string, an integer value as
// a C int), or `absent` when it is not given.
std::string spec_text(const io_ctl &ctl, int id, const char *absent);
// An integer argument where the library takes a C int: "(int)" before a value that is no
// INTEGER*2 when C ints are 16 bits (-C=2); a constant loses its L.
std::string io_int_arg(const xnode *v);
