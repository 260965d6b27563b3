// src/stmt/classify.h - the statement classifier: statement codes, the keyword table, and the
// reading of a statement's leading keyword(s).
//
// The classifier reads a statement's first token in raw mode (a blank ends a name), finds the
// statement it begins and returns its code. It consumes only the keyword words; the body stays in
// the token stream for the handler. When the result is not a keyword statement (999 assignment,
// or 0 under -FOR=har) the first word has been pushed back, so the handler reads the statement
// from its first token. A first token that is not a name is returned as its token class
// (TK_EOS, TK_EOF, TK_LITLINE, the debug-line marker, ...).
#pragma once

#include <string>

#include "options/settings.h"
#include "stmt/routine.h"

// ---- Limits -------------------------------------------------------------------------------
constexpr int KEYWORD_ROWS = 72;         // rows of the keyword table
constexpr int KEYWORD_BUCKETS = 61;      // its hash buckets
constexpr int KEYWORD_CODE_MASK = 0x3ff; // a lookup returns the stored code's low 10 bits
constexpr opt_id NO_OPT = N_OPTS;        // in the code table: no option gates the statement

// ---- Statement codes ------------------------------------------------------------------------
// How the assignment test treats a '(' right after the keyword.
enum paren_kind {
    PK_NONE,    // '(' starts an array element: the statement is an assignment
    PK_GROUP,   // the statement takes a parenthesised part: scan it, '=' after it is assignment
    PK_F90TYPE, // as PK_GROUP with -FX=9 (KIND and LEN selectors), else as PK_NONE
    PK_IOLIST,  // READ/WRITE control list, with the unit'record form
};

// X(name, code, statement text, paren_kind, option, letter): the statement is handled only
// when -option=letter is on (NO_OPT: always).
#define KORVA_STMT_CODES(X)                                                                        \
    X(SC_BLOCKDATA, 511, "BLOCK DATA", PK_NONE, NO_OPT, 0)                                         \
    X(SC_DO, 520, "DO", PK_NONE, NO_OPT, 0)                                                        \
    X(SC_DOWHILE, 522, "DO WHILE", PK_GROUP, OPT_FX, 'm')                                          \
    X(SC_WHILE, 523, "WHILE", PK_GROUP, NO_OPT, 0) /* Harris */                                    \
    X(SC_LOOP, 524, "LOOP", PK_GROUP, NO_OPT, 0)   /* Harris */                                    \
    X(SC_FOR, 525, "FOR", PK_NONE, NO_OPT, 0)      /* Harris */                                    \
    X(SC_ELSE, 530, "ELSE", PK_NONE, NO_OPT, 0)                                                    \
    X(SC_ELSEIF, 531, "ELSE IF", PK_GROUP, NO_OPT, 0)                                              \
    X(SC_ENTRY, 540, "ENTRY", PK_NONE, NO_OPT, 0)                                                  \
    X(SC_FUNCTION, 550, "FUNCTION", PK_NONE, NO_OPT, 0)                                            \
    X(SC_IF, 560, "IF", PK_GROUP, NO_OPT, 0)                                                       \
    X(SC_PROGRAM, 570, "PROGRAM", PK_NONE, NO_OPT, 0)                                              \
    X(SC_SUBROUTINE, 580, "SUBROUTINE", PK_NONE, NO_OPT, 0)                                        \
    X(SC_INTERFACE, 585, "INTERFACE", PK_NONE, NO_OPT, 0)                                          \
    X(SC_ENDINTERFACE, 586, "END INTERFACE", PK_NONE, NO_OPT, 0)                                   \
    X(SC_BYTE, 605, "BYTE", PK_F90TYPE, NO_OPT, 0)                                                 \
    X(SC_CHARACTER, 610, "CHARACTER", PK_F90TYPE, NO_OPT, 0)                                       \
    X(SC_COMPLEX, 615, "COMPLEX", PK_F90TYPE, NO_OPT, 0)                                           \
    X(SC_DOUBLECOMPLEX, 617, "DOUBLE COMPLEX", PK_F90TYPE, NO_OPT, 0)                              \
    X(SC_DOUBLEPRECISION, 621, "DOUBLE PRECISION", PK_F90TYPE, NO_OPT, 0)                          \
    X(SC_INTEGER, 625, "INTEGER", PK_F90TYPE, NO_OPT, 0)                                           \
    X(SC_LOGICAL, 630, "LOGICAL", PK_F90TYPE, NO_OPT, 0)                                           \
    X(SC_REAL, 635, "REAL", PK_F90TYPE, NO_OPT, 0)                                                 \
    X(SC_DERIVEDTYPE, 637, "TYPE", PK_F90TYPE, NO_OPT, 0)                                          \
    X(SC_ENDTYPE, 638, "END TYPE", PK_F90TYPE, NO_OPT, 0)                                          \
    X(SC_ALLOCATABLE, 640, "ALLOCATABLE", PK_NONE, OPT_FX, '9')                                    \
    X(SC_AUTOMATIC, 641, "AUTOMATIC", PK_NONE, OPT_FXS, 'a')                                       \
    X(SC_STATIC, 642, "STATIC", PK_NONE, OPT_FXS, 'a')                                             \
    X(SC_COMMON, 650, "COMMON", PK_NONE, NO_OPT, 0)                                                \
    X(SC_SPECIALCOMMON, 651, "SPECIAL COMMON", PK_NONE, NO_OPT, 0) /* Harris */                    \
    X(SC_DATA, 655, "DATA", PK_GROUP, NO_OPT, 0)                                                   \
    X(SC_DIMENSION, 660, "DIMENSION", PK_NONE, NO_OPT, 0)                                          \
    X(SC_EQUIVALENCE, 665, "EQUIVALENCE", PK_GROUP, NO_OPT, 0)                                     \
    X(SC_EXTERNAL, 670, "EXTERNAL", PK_NONE, NO_OPT, 0)                                            \
    X(SC_IMPLICIT, 675, "IMPLICIT", PK_NONE, NO_OPT, 0)                                            \
    X(SC_IMPLICITNONE, 676, "IMPLICIT NONE", PK_NONE, OPT_FX, 'm')                                 \
    X(SC_INTRINSIC, 680, "INTRINSIC", PK_NONE, NO_OPT, 0)                                          \
    X(SC_NAMELIST, 685, "NAMELIST", PK_NONE, OPT_FX, 'n')                                          \
    X(SC_OPTIONS, 686, "OPTIONS", PK_NONE, NO_OPT, 0)                                              \
    X(SC_PARAMETER, 687, "PARAMETER", PK_GROUP, NO_OPT, 0)                                         \
    X(SC_POINTER, 688, "POINTER", PK_GROUP, NO_OPT, 0)                                             \
    X(SC_TARGET, 689, "TARGET", PK_NONE, NO_OPT, 0)                                                \
    X(SC_SAVE, 692, "SAVE", PK_NONE, NO_OPT, 0)                                                    \
    X(SC_RECORD, 693, "RECORD", PK_NONE, OPT_FXV, 'r')                                             \
    X(SC_STRUCTURE, 694, "STRUCTURE", PK_NONE, OPT_FXV, 'r')                                       \
    X(SC_ENDSTRUCTURE, 695, "END STRUCTURE", PK_NONE, NO_OPT, 0)                                   \
    X(SC_UNION, 696, "UNION", PK_NONE, NO_OPT, 0)                                                  \
    X(SC_ENDUNION, 697, "END UNION", PK_NONE, NO_OPT, 0)                                           \
    X(SC_MAP, 698, "MAP", PK_NONE, NO_OPT, 0)                                                      \
    X(SC_ENDMAP, 699, "END MAP", PK_NONE, NO_OPT, 0)                                               \
    X(SC_ALLOCATE, 701, "ALLOCATE", PK_GROUP, OPT_FX, '9')                                         \
    X(SC_ASSIGN, 710, "ASSIGN", PK_NONE, NO_OPT, 0)                                                \
    X(SC_CALL, 720, "CALL", PK_NONE, NO_OPT, 0)                                                    \
    X(SC_CONTINUE, 730, "CONTINUE", PK_NONE, NO_OPT, 0)                                            \
    X(SC_CYCLE, 733, "CYCLE", PK_NONE, NO_OPT, 0)                                                  \
    X(SC_DEALLOCATE, 734, "DEALLOCATE", PK_GROUP, OPT_FX, '9')                                     \
    X(SC_DECODE, 735, "DECODE", PK_GROUP, OPT_FX, 'e')                                             \
    X(SC_END, 740, "END", PK_NONE, NO_OPT, 0)                                                      \
    X(SC_ENDDO, 745, "END DO", PK_NONE, OPT_FX, 'm')                                               \
    X(SC_ENDLOOP, 746, "END LOOP", PK_NONE, NO_OPT, 0)   /* Harris */                              \
    X(SC_ENDWHILE, 747, "END WHILE", PK_NONE, NO_OPT, 0) /* Harris */                              \
    X(SC_UNTIL, 748, "UNTIL", PK_GROUP, NO_OPT, 0)       /* Harris */                              \
    X(SC_ENDFOR, 749, "END FOR", PK_NONE, NO_OPT, 0)     /* Harris */                              \
    X(SC_ENDIF, 750, "END IF", PK_NONE, NO_OPT, 0)                                                 \
    X(SC_ENCODE, 751, "ENCODE", PK_GROUP, OPT_FX, 'e')                                             \
    X(SC_EXIT, 752, "EXIT", PK_NONE, NO_OPT, 0)                                                    \
    X(SC_EXITDO, 760, "EXIT DO", PK_NONE, NO_OPT, 0) /* Harris, also ESCAPE */                     \
    X(SC_EXITFOR, 761, "EXIT FOR", PK_NONE, NO_OPT, 0)                                             \
    X(SC_EXITIF, 762, "EXIT IF", PK_NONE, NO_OPT, 0)                                               \
    X(SC_EXITLOOP, 763, "EXIT LOOP", PK_NONE, NO_OPT, 0)                                           \
    X(SC_EXITWHILE, 764, "EXIT WHILE", PK_NONE, NO_OPT, 0)                                         \
    X(SC_EXITDOIF, 765, "EXIT DO IF", PK_GROUP, NO_OPT, 0)                                         \
    X(SC_EXITFORIF, 766, "EXIT FOR IF", PK_GROUP, NO_OPT, 0)                                       \
    X(SC_EXITIFIF, 767, "EXIT IF IF", PK_GROUP, NO_OPT, 0)                                         \
    X(SC_EXITLOOPIF, 768, "EXIT LOOP IF", PK_GROUP, NO_OPT, 0)                                     \
    X(SC_EXITWHILEIF, 769, "EXIT WHILE IF", PK_GROUP, NO_OPT, 0)                                   \
    X(SC_GOTO, 770, "GO TO", PK_GROUP, NO_OPT, 0)                                                  \
    X(SC_NULLIFY, 775, "NULLIFY", PK_GROUP, NO_OPT, 0)                                             \
    X(SC_RETURN, 780, "RETURN", PK_GROUP, NO_OPT, 0)                                               \
    X(SC_PAUSE, 785, "PAUSE", PK_NONE, NO_OPT, 0)                                                  \
    X(SC_STOP, 790, "STOP", PK_NONE, NO_OPT, 0)                                                    \
    X(SC_FORMAT, 810, "FORMAT", PK_GROUP, NO_OPT, 0)                                               \
    X(SC_PRINT, 820, "PRINT", PK_NONE, NO_OPT, 0)                                                  \
    X(SC_READ, 830, "READ", PK_IOLIST, NO_OPT, 0)                                                  \
    X(SC_WRITE, 840, "WRITE", PK_IOLIST, NO_OPT, 0)                                                \
    X(SC_OPEN, 850, "OPEN", PK_GROUP, NO_OPT, 0)                                                   \
    X(SC_CLOSE, 860, "CLOSE", PK_GROUP, NO_OPT, 0)                                                 \
    X(SC_INQUIRE, 870, "INQUIRE", PK_GROUP, NO_OPT, 0)                                             \
    X(SC_BACKSPACE, 875, "BACKSPACE", PK_GROUP, NO_OPT, 0)                                         \
    X(SC_ENDFILE, 880, "END FILE", PK_GROUP, NO_OPT, 0)                                            \
    X(SC_REWIND, 885, "REWIND", PK_GROUP, NO_OPT, 0)                                               \
    X(SC_DELETE, 891, "DELETE", PK_GROUP, NO_OPT, 0) /* VAX indexed I/O */                         \
    X(SC_FIND, 892, "FIND", PK_GROUP, NO_OPT, 0)                                                   \
    X(SC_REWRITE, 893, "REWRITE", PK_GROUP, NO_OPT, 0)                                             \
    X(SC_UNLOCK, 894, "UNLOCK", PK_GROUP, NO_OPT, 0)                                               \
    X(SC_INCLUDE, 910, "INCLUDE", PK_NONE, OPT_FX, 'm')                                            \
    X(SC_SELECTCASE, 960, "SELECT CASE", PK_GROUP, NO_OPT, 0)                                      \
    X(SC_CASE, 962, "CASE", PK_GROUP, NO_OPT, 0)                                                   \
    X(SC_CASEDEFAULT, 963, "CASE DEFAULT", PK_NONE, NO_OPT, 0)                                     \
    X(SC_ENDSELECT, 965, "END SELECT", PK_NONE, NO_OPT, 0)                                         \
    X(SC_ASSIGNMENT, 999, "assignment", PK_NONE, NO_OPT, 0)

enum stmt_code {
    SC_NONE = 0, // -FOR=har: neither keyword nor assignment; the driver ignores the statement
#define KORVA_STMT_ENUM(name, code, text, paren, opt, letter) name = code,
    KORVA_STMT_CODES(KORVA_STMT_ENUM)
#undef KORVA_STMT_ENUM
};

// Keyword-table codes that are no statement codes: the classifier maps them by dialect.
constexpr int KC_VIRTUAL = 690; // DIMENSION with -FXV=v
constexpr int KC_ACCEPT = 896;  // READ with -FXV=a
constexpr int KC_TYPE = 897;    // derived TYPE with -FX=9, PRINT with -FXV=a

// Code ranges.
constexpr int SC_SPEC_FIRST = 600, SC_SPEC_LAST = 699; // specification statements
constexpr int SC_TYPE_FIRST = 600, SC_TYPE_LAST = 639; // type statements
constexpr int SC_IO_FIRST = 800, SC_IO_LAST = 899;     // input/output statements

// ---- State the classifier leaves for others --------------------------------------------------
// Hooks other modules install; may be null.
struct classify_hooks {
    int (*statement_slot)() = nullptr; // include-file slot of the statement (INCLUDE module)
};
extern classify_hooks classify_hook;

// Besides: COMPLEX and DOUBLE COMPLEX statements set fst.complex_used (routine.h).
extern char construct_name[CONSTRUCT_NAME_LEN + 1]; // "OUTER" of OUTER: DO ...; "" when none
extern int stmt_slot; // include-file slot of the last classified statement, 0: primary file

// ---- Functions ------------------------------------------------------------------------------
// Start-up: fills the keyword table's buckets. The driver calls it once; calling again is harmless.
void init_keywords();
// Keyword table lookup (case-insensitive, names spelled as the tokenizer delivers them); 0 when
// the word is no keyword.
int keyword_code(const char *word);
// Length of the longest keyword (as written, without the '_' of a reserved word) that begins
// `text`, compared case-insensitively; 0 when none does.
size_t longest_keyword_prefix(const std::string &text);
// Is `text` the beginning of a longer keyword (as written), compared case-insensitively?
bool begins_longer_keyword(const std::string &text);
// Does the word alone begin a statement the classifier knows (a keyword, a dialect word that is
// on, or a word it joins to the next: GO, DOUBLE, BLOCK, SELECT)?
bool known_first_word(const char *w);
// GOTO10, STOP5, REWIND8: a keyword the classifier reads with a number run on to it, then digits
// only (compared case-insensitively).
bool keyword_with_number(const std::string &name);
// Blanks mean nothing in fixed form: before the first word of a statement is read, a leading
// name split by blanks is written together in the line when it is the keyword of the statement
// (DIM EN SION A(3) reads DIMENSION) or the variable of an assignment whose first word is a
// keyword (GO TO 1 = 2. reads GOTO1 = 2.). Columns after the respelled part keep their place.
// A name split by a line break is looked at across the continuation lines (DIMEN / SION).
void join_split_head();
// The same for one word that a statement reads after its keyword or condition (THEN after the
// condition of IF, FUNCTION after a type): written together when the text there begins with it.
void join_split_word(const char *word);

// Reads the next statement's leading token(s) and returns its code (or the class of a first
// token that is not a name). `assignment_test`: tell keyword statements from assignments.
int classify(bool assignment_test);
// The first word(s) of the last classified statement: the name as delivered, or for joined
// forms the words as written run together ("endif", "doubleprecision", "exitwhileif").
const char *stmt_keyword();

// After a type keyword and its length: 550 when the next token (read in raw mode, so that
// FUNCTION F is not read as one name) is the name FUNCTION, else `type_code` with the token
// left in the stream.
int is_typed_function(int type_code);
// Two-word joiner: when the next token is the name `next_word` (compared case-insensitively and
// as written), appends it to stmt_keyword() and returns `joined`; else returns `code`.
int join_word(int code, const char *next_word, int joined);
// Discards the rest of the statement; the ending newline (or ';') stays in the stream.
void skip_statement();
// Is the statement whose keyword was just read (code) in fact an assignment? Looks past the
// keyword without consuming input; returns 999 or `code`.
int assignment_test(int code);

// The statement code table.
const char *stmt_name(int code); // "DO WHILE", "assignment"; null for no statement code
bool stmt_enabled(int code);     // the option that the statement needs is on (or none needed)
// The option and letter that enable the statement; false when it needs none.
bool stmt_gate(int code, opt_id &opt, char &letter);
paren_kind stmt_paren_kind(int code);

// Forgets the statement word, construct name and slot (tests and start of a file).
void reset_classifier();
