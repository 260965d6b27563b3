// src/input/token_internal.h - scanner pieces shared by the basic scanner and token assembly.
#pragma once

#include "input/token.h"

// A token's text being built in the caller's buffer; past MAX_TOKEN_LEN is "token too big".
struct tok_text {
    char *p;
    int n = 0;
    explicit tok_text(char *buf) : p(buf) { p[0] = 0; }
    tok_text(char *buf, int len) : p(buf), n(len) {}   // continues a text already in buf
    void add(int c);
    void add(const char *s);
    void clear() { n = 0; p[0] = 0; }
};

// Characters of the statement stream.
int raw_char();                 // the reader's next character
int follow_char();              // blank-skipping mode: next significant character, unchecked;
                                // raw mode: the next raw character
void unread(int c);             // push one character back
void unread_text(const char *s);   // push a text back (read again first character first)

// Character classes; safe for any int (classes above 255, end of input).
bool is_letter(int c);
bool is_digit(int c);
bool is_name_char(int c);       // letters, digits and the vendor's set ('$', '_', '?')

// Reads a character constant whose opening delimiter has been read; FORTRAN form into t.
void scan_char_constant(tok_text &t, int delim);
// Reads one basic token and drops it (skip_rest_of_line); false at a statement end or the end
// of input, which stay in the stream.
bool skip_token_text();
// Appends the digits that follow (blanks passed over in blank-skipping mode).
void scan_more_digits(tok_text &t);
// Appends letters and digits that follow (blanks passed over in blank-skipping mode).
void scan_alnum(tok_text &t);
