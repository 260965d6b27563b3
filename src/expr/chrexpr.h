// src/expr/chrexpr.h - CHARACTER expressions in C: string literals, addresses and lengths of
// character data and substrings in both storage forms, and operands of the string routines.
#pragma once

#include <cstdint>

struct outbuf;
struct xnode;

// A CHARACTER tree as an operand of the run-time string routines (NUL-terminated text).
void gen_chrexpr(const xnode *t, outbuf *ob);
// The C expression of a CHARACTER tree's length.
void gen_chrlen(const xnode *t, outbuf *ob);
// The address of the first character of CHARACTER data (variable, element, substring).
void gen_chraddr(const xnode *t, outbuf *ob);
// A character constant's text as a C string literal, blank-padded to `pad` characters when
// `pad` is larger than its length (0: as it is).
void gen_cstring(const char *text, int pad, outbuf *ob);
// The constant length of a CHARACTER tree; 0 when not constant or assumed.
int chr_const_len(const xnode *t);
