// src/input/token.h - the tokenizer: the statement stream cut into classed tokens.
//
// A token is a class number and its text in a caller's buffer of TOKEN_BUF_SIZE bytes. Classes
// below 256 that have no name here are single characters returned as themselves ( ( ) , = + -
// * / : % . $ & and so on). In blank-skipping mode (the default) blanks inside names and
// numbers mean nothing; in raw mode a blank ends a name or number. Every name the basic scanner
// delivers is offered to the preprocessor's expand_name() before tokens are assembled.
#pragma once

// Limits.
constexpr int TOKEN_BUF_SIZE = 512;     // the caller's text buffer
constexpr int MAX_TOKEN_LEN = 510;      // longer: limit error "token too big"
constexpr int MAX_HOLLERITH = 506;      // Hollerith count limit

// Token classes. The numbers are data compared throughout the translator.
enum token_class {
    TK_EOF = -1,        // end of input
    TK_EOS = 10,        // end of statement; also after a preprocessor line was handled
    TK_NAME = 20,       // name (lower-cased unless -FX=g, '$' treated)
    TK_INT = 21,        // integer constant, leading zeros removed
    TK_LITLINE = 23,    // literal line: the reader delivers the rest
    TK_BLANK = 32,      // a run of blanks (basic scanner only)
    TK_CHAR = 325,      // character constant in FORTRAN form 'text'
    TK_REAL = 351,      // real constant
    TK_DBL = 352,       // double precision constant (exponent D)
    TK_BIN = 354,       // B'digits'
    TK_HEX = 355,       // Z'digits'
    TK_OCT = 356,       // O'digits'
    TK_HOLL = 357,      // Hollerith: count, h, characters
    TK_TRUE = 358,      // .TRUE.
    TK_FALSE = 359,     // .FALSE.
    TK_QUAD = 360,      // REAL*16 constant (exponent Q)
    TK_LT = 371,        // .LT. <
    TK_LE = 372,        // .LE. <=
    TK_EQ = 373,        // .EQ. ==
    TK_NE = 374,        // .NE. /=
    TK_GT = 375,        // .GT. >
    TK_GE = 376,        // .GE. >=
    TK_NOT = 377,       // .NOT.
    TK_AND = 378,       // .AND.
    TK_OR = 379,        // .OR.
    TK_EQV = 380,       // .EQV.
    TK_NEQV = 382,      // .NEQV. (.XOR. with -FX=x)
    TK_CONCAT = 391,    // //
    TK_SHIFT = 395,     // .SHIFT. (Harris)
    TK_ROTAT = 396,     // .ROTAT. (Harris)
    TK_POWER = 399,     // **
};

// Tokens.
int next_token(char *buf);                    // the next token; its text in buf
void push_token(int cls, const char *text);   // the next reader sees it again
int peek_token();                             // class of the next token, left in the stream

// Characters.
int next_char();                    // next significant character (blanks, inline comments out)
int peek_char();                    // the same, left in the stream
void set_blank_skipping(bool on);   // on: blank-skipping mode; off: raw mode
bool blank_skipping();

// The basic scanner. next_basic_token passes blanks over and expands macros (preprocessor
// commands); next_unexpanded_token passes blanks over and reads names as written (command
// names, the names after define, undef, ifdef, ifndef and inside defined()); scan_token
// returns blank runs as TK_BLANK and expands names only when asked (macro bodies, arguments).
int next_basic_token(char *buf);
int next_unexpanded_token(char *buf);
int scan_token(char *buf, bool expand);

// The source spelling of an operator class (".eq.", "//", ...), or null.
const char *token_spelling(int cls);

// Back to blank-skipping mode (tests, start of a file).
void reset_tokenizer();
