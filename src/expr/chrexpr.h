// src/expr/chrexpr.h - CHARACTER expressions in C: string literals, addresses and lengths of
// character data and substrings in both storage forms, and operands of the string routines.
//
// CHARACTER data is held NUL-terminated (one more byte than its length) or fixed-length
// (SF_FIXSTR: arrays, dummies, COMMON members, length 1). The run-time string routines take
// NUL-terminated operands, so fixed-length data reaches them through a copy: nSTR(tmp,addr,n)
// for a known length, ntS(addr,len) for a computed one, STR1(tmp,c) for one character.
#pragma once

#include <cstdint>
#include <string>

struct outbuf;
struct symbol;
struct xnode;

// ---- Operands --------------------------------------------------------------------------------
// A CHARACTER tree as an operand of the run-time string routines (NUL-terminated text),
// followed by a line break when due.
void gen_chrexpr(const xnode *t, outbuf *ob);
// Fixed-length data (or the storage of a number) as a NUL-terminated copy: nSTR or ntS.
void gen_ntstr(const xnode *t, outbuf *ob);
// A one-character string: STR1(tmp, the character's value).
void gen_STR1(const xnode *t, outbuf *ob);
// The numeric value of a one-character operand: 'A' for a constant, (n) for CHAR(n), else
// ichar(c).
void gen_chrbyte(const xnode *t, outbuf *ob);
// A concatenation as an operand; `n` is the length the caller wants, or 0. Constants are
// joined ("AB"); otherwise f_concat(&_c[0],...,NULL), or a string temporary filled by
// vcpyncat when every length is known.
void gen_concat(const xnode *t, int n, outbuf *ob);
// A concatenation stored into `target` (a variable or element) of length `n` (0: its own):
// fcpyncat for fixed-length targets, vcpyncat(c,10,ntS(c,10),"X",NULL) for NUL-terminated ones.
void gen_concat_into(const xnode *target, int n, const xnode *t, outbuf *ob);

// ---- Addresses -------------------------------------------------------------------------------
// The address of the first character of CHARACTER data (variable, element, substring).
void gen_chraddr(const xnode *t, outbuf *ob);
// The 0-based offset of a substring's first position (its XN_RANGE left; none gives 0).
void gen_substr_pos(const xnode *first, outbuf *ob);
// The first character of a substring as a value: s[2].
void gen_substr_char(const xnode *sub, outbuf *ob);

// ---- Literals ----------------------------------------------------------------------------------
// A character constant's text as a C string literal of exactly `n` characters (cut or
// blank-padded); 0 or CHRLEN_ASSUMED: the whole text. A NUL ends the text.
void gen_cstring(const char *text, int n, outbuf *ob);
// The stored C text of a CHARACTER named constant ("..." with its escapes) as a literal of `n`
// characters, the same rule for `n`.
void gen_parstr(const char *value, int n, outbuf *ob);
// The number of characters a C string or character literal text stands for.
int cstrlen(const char *ctext);
// The characters a CHARACTER named constant's stored C text stands for (quotes dropped, escapes
// decoded); false when it has no value.
bool param_chars(const symbol *s, std::string &out);

// ---- Lengths -----------------------------------------------------------------------------------
// The C expression of a CHARACTER tree's length.
void gen_chrlen(const xnode *t, outbuf *ob);
// The length of a name leaf or substring, written from its length tree.
void outchln(const xnode *t, outbuf *ob);
// The constant length of a CHARACTER name leaf; 0 when not constant or assumed.
int chr_const_len(const xnode *t);
// Length trees (INTEGER*2 leaves; statement pool): of a substring, of a named CHARACTER object,
// and of a symbol whose length is not a plain number (x_L, CHRFUNC_LEN, ...).
xnode *substr_len(const xnode *sub);
xnode *chrlen_expr(const xnode *leaf);
xnode *chrlen_sym(const symbol *s);
// The storage of a CHARACTER name of known length in bytes: its length (or length expression),
// one more for NUL-terminated storage.
xnode *chrsize_expr(const symbol *s);
