// src/stmt/stmt_comments.h - FORTRAN comment lines written as C comments.
#pragma once

#include <string>

struct outbuf;

// Writes every pending comment: a single line as /*text*/, a run of lines as one block comment
// (each its own comment with -S=e, // lines with -S=p); a blank comment line becomes a blank
// line, or is dropped with drop_blank.
void write_pending_comments(outbuf *ob, bool drop_blank);
// The text of a comment line: without its comment character (column 1, or the inline
// character) and without leading blanks.
std::string comment_text(const std::string &raw);
