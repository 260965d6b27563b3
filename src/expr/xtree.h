// src/expr/xtree.h - the expression tree (XTREE): the node record, node kinds and flags, the
// statement and routine node pools, constructors, tree walks, constant evaluation and folding.
//
// Nodes are never freed one by one. The statement pool is emptied before every statement
// (xt_newstmt); trees that must outlive their statement are built while the routine pool is
// current (xt_keep ... xt_stmt) and live until xt_endroutine. Walks loop along left-operand
// spines and list chains and recurse only across them, so their depth follows the parser's
// nesting limit, not the length of a sum or a list.
#pragma once

#include <cstdint>
#include <string>

#include "symbols/symbol.h"

struct intr_specific;   // intrinsic.h

// ---- Limits -------------------------------------------------------------------------------
constexpr int XT_BLOCK_NODES = 2048;   // nodes per pool block
constexpr int XT_MAX_BLOCKS = 300;     // blocks per pool

// ---- Node kinds -----------------------------------------------------------------------------
// Operator nodes carry their operator's token class, name leaves their symbol's classification,
// the other kinds are numbered from 1907 up. Columns: name, number, debug name, what `left`
// holds (S symbol, I intrinsic specific record, N node, T text, - nothing).
#define XN_KINDS(X)                                                                        \
    X(XN_ARRAY, 1, "array", 'S')        /* array element; whole array with XF_WHOLE */      \
    X(XN_VAR, 3, "var", 'S')            /* scalar variable; right: member path */           \
    X(XN_SFARG, 6, "sfarg", 'S')        /* dummy of the statement function defined */       \
    X(XN_PARAM, 7, "param", 'S')        /* named constant */                                \
    X(XN_SFUNC, 8, "sfunc", 'S')        /* statement-function reference; right: args */     \
    X(XN_FUNC, 11, "func", 'S')         /* external function reference; right: args */      \
    X(XN_STRUCTCON, 12, "structcon", 'S') /* derived-type constructor; right: args */       \
    X(XN_INTRIN, 13, "intrin", 'I')     /* intrinsic that stays a call; right: args */      \
    X(XN_REM, 37, "%", 'N')             /* remainder */                                     \
    X(XN_BAND, 38, "&", 'N')            /* bitwise and */                                   \
    X(XN_PAREN, 40, "()", '-')          /* parentheses of the source; right: inner */       \
    X(XN_MUL, 42, "*", 'N')                                                                 \
    X(XN_ADD, 43, "+", 'N')                                                                 \
    X(XN_LIST, 44, "list", 'N')         /* list cell, or the pair of a complex constant */  \
    X(XN_MINUS, 45, "-", 'N')           /* binary minus; unary minus when left is none */   \
    X(XN_MEMBER, 46, "member", 'N')     /* structure member cell: left the member's leaf */ \
    X(XN_DIV, 47, "/", 'N')                                                                 \
    X(XN_DIGIT0, 48, "0", '-')          /* digit leaves 48..57: the value code - 48 */       \
    X(XN_DIGIT1, 49, "1", '-')                                                              \
    X(XN_RANGE, 58, "range", 'N')       /* substring range: left first, right last */       \
    X(XN_ASSIGN, 61, "=", 'N')          /* assignment pair */                               \
    X(XN_BXOR, 94, "^", 'N')            /* bitwise exclusive or */                          \
    X(XN_BOR, 124, "|", 'N')            /* bitwise or */                                    \
    X(XN_BNOT, 126, "~", '-')           /* bitwise not; right: operand */                   \
    X(XN_STR, 325, "str", 'T')          /* character constant, processed text */            \
    X(XN_LT, 371, ".lt.", 'N')                                                              \
    X(XN_LE, 372, ".le.", 'N')                                                              \
    X(XN_EQ, 373, ".eq.", 'N')                                                              \
    X(XN_NE, 374, ".ne.", 'N')                                                              \
    X(XN_GT, 375, ".gt.", 'N')                                                              \
    X(XN_GE, 376, ".ge.", 'N')                                                              \
    X(XN_NOT, 377, ".not.", '-')        /* right: operand */                                \
    X(XN_AND, 378, ".and.", 'N')                                                            \
    X(XN_OR, 379, ".or.", 'N')                                                              \
    X(XN_EQV, 380, ".eqv.", 'N')                                                            \
    X(XN_NEQV, 382, ".neqv.", 'N')      /* also .XOR. */                                    \
    X(XN_BIN, 354, "bin", 'T')          /* typeless constant B'..' (upper case) */          \
    X(XN_HEX, 355, "hex", 'T')          /* Z'..' */                                         \
    X(XN_OCT, 356, "oct", 'T')          /* O'..' */                                         \
    X(XN_HOLL, 357, "holl", 'T')        /* Hollerith text */                                \
    X(XN_TRUE, 358, ".true.", '-')                                                          \
    X(XN_FALSE, 359, ".false.", '-')                                                        \
    X(XN_CONCAT, 391, "//", 'N')                                                            \
    X(XN_SHIFT, 395, ".shift.", 'N')    /* Harris */                                        \
    X(XN_ROTAT, 396, ".rotat.", 'N')    /* Harris */                                        \
    X(XN_POWER, 399, "**", 'N')                                                             \
    X(XN_ARGDESCR, 1907, "argdescr", 'N') /* argument passed by descriptor (%DESCR) */      \
    X(XN_ARGREFC, 1908, "argrefc", 'N') /* CHARACTER by reference without length (%REF) */  \
    X(XN_TOCHAR, 1909, "tochar", '-')   /* right viewed as CHARACTER of length len */       \
    X(XN_VAREND, 1911, "varend", '-')   /* end marker of a MAX/MIN list of 3 or more */     \
    X(XN_VARARGS, 1912, "varargs", '-') /* right: the argument list of such a call */       \
    X(XN_ALTRET2, 1913, "altret2", 'T') /* later alternate-return label of a call */        \
    X(XN_ALTRET, 1914, "altret", 'T')   /* first alternate-return label of a call */        \
    X(XN_ARGSTR, 1915, "argstr", 'N')   /* CHARACTER as a NUL-terminated string (prototype) */ \
    X(XN_ARGVAL, 1917, "argval", 'N')   /* argument passed by value */                      \
    X(XN_ARGREF, 1918, "argref", 'N')   /* argument passed by reference */                  \
    X(XN_NOARGS, 1919, "noargs", '-')   /* reference written with no arguments */           \
    X(XN_DOVAR, 1930, "dovar", 'S')     /* DO control: the loop variable; right: next cell */ \
    X(XN_DOINIT, 1931, "doinit", 'N')   /* start value, or an implied DO's extra assignment */ \
    X(XN_DOLIMIT, 1932, "dolimit", 'N') /* limit */                                           \
    X(XN_DOINCR, 1933, "doincr", 'N')   /* increment */                                       \
    X(XN_DOITEM, 1938, "doitem", 'N')   /* DATA implied-DO item cell; right: next cell */   \
    X(XN_IMPDO, 1939, "impdo", 'S')     /* implied DO of DATA and I/O lists; right: control */ \
    X(XN_REPEAT, 1947, "repeat", 'N')   /* DATA repeat: left the count, right the value */   \
    X(XN_DATA, 1948, "data", 'N')       /* static-initializer group: left the object */     \
    X(XN_DATAONCE, 1949, "dataonce", 'N') /* one-time initialisation group */               \
    X(XN_SUBSTR, 1969, "substr", 'N')   /* left an XN_RANGE, right the object */            \
    X(XN_STAR, 1977, "star", '-')       /* '*' of an assumed-size bound */                  \
    X(XN_LINIDX, 1978, "linidx", 'S')   /* one 0-based linear index variable */             \
    X(XN_SUB, 1979, "sub", 'N')         /* subscript cell; right: preceding subscript */    \
    X(XN_SIZEOF, 1983, "sizeof", 'N')   /* SIZEOF of the object in left */                  \
    X(XN_MIN, 1985, "min", 'N')                                                             \
    X(XN_MAX, 1986, "max", 'N')                                                             \
    X(XN_LEN, 1987, "len", 'N')         /* LEN of the CHARACTER expression in left */       \
    X(XN_SHR, 1988, ">>", 'N')                                                              \
    X(XN_SHL, 1989, "<<", 'N')                                                              \
    X(XN_LOC, 1991, "loc", 'N')         /* %LOC: left the argument list */                  \
    X(XN_SFCAST, 1992, "sfcast", '-')   /* statement-function argument conversion; right */  \
    X(XN_CAST, 1993, "cast", '-')       /* right converted to the node's type */            \
    X(XN_CTEXT, 1995, "ctext", 'T')     /* verbatim C text */                               \
    X(XN_COMMENT, 1996, "comment", 'T') /* comment before an argument; right: expression */ \
    X(XN_CPLX, 1998, "cplx", 'N')       /* complex constant: left an XN_LIST pair */        \
    X(XN_NUM, 1999, "num", 'T')         /* integer or real constant as written */

enum xn_kind : uint16_t {
#define XN_ENUM(name, num, text, link) name = num,
    XN_KINDS(XN_ENUM)
#undef XN_ENUM
    XN_DIGIT9 = 57,
    XN_MAXKIND = 2047,  // kinds fit the 11 bits of `code`
};

// ---- Flags (xflags: bits 11 up of the node's first word; XF_MEMBER is word bit 11) ---------
enum : uint32_t {
    XF_MEMBER = 0x1,    // refers to a structure member path; its length comes from the structures
    XF_WHOLE = 0x2,     // array name without subscripts
    XF_CONST = 0x4,     // constant expression (literals and named constants only)
    XF_OWNTEXT = 0x8,   // left is a text copied for this node, freed with its pool
    XF_PARENS = 0x10,   // an XN_NOARGS written as "()": a call, not the procedure's name
    XF_ANYPTR = 0x20,   // an argument cell written as (void *): its C pointer type may differ
                        // from the parameter's (clean C)
};

// ---- The node -------------------------------------------------------------------------------
struct xnode {
    uint32_t code : 11;     // XN_* kind
    uint32_t xflags : 21;   // XF_*
    uint8_t type;           // F_* of the value, 0 none
    uint16_t len;           // CHARACTER length; CHRLEN_ASSUMED / CHRLEN_STRING; 0 unknown
    union {
        xnode *left;        // left operand; element of a list cell
        symbol *sym;        // the symbol of a name leaf
        const intr_specific *spf;   // the specific function of an XN_INTRIN node
        char *text;         // the text of a constant
    };
    xnode *right;           // right operand, unary operand, subscripts or arguments, next cell
};
static_assert(sizeof(xnode) == 24, "xnode is one word, type, len and two links");

// ---- Kind groups ------------------------------------------------------------------------------
bool xn_binary(const xnode *n);        // binary operator node (a '-' only with a left operand)
bool xn_unary_skip(const xnode *n);    // () , unary -, ~, .NOT., XN_TOCHAR, XN_CAST
bool xn_literal(int code);             // literal constant leaf kinds
bool xn_constleaf(int code);           // kinds that carry XF_CONST from creation
bool xn_relational(int code);          // 371..376
bool xn_proc_name(const xnode *n);     // a function or intrinsic name written without "(": the procedure
bool xn_digit(int code);               // 48..57
char xn_link(int code);                // what `left` holds: 'S', 'N', 'T' or '-'
const char *xn_name(int code);         // debug name of a kind ("?" when unknown)
inline bool xn_has(const xnode *n, uint32_t f) { return n && (n->xflags & f); }

// ---- Pools (xpool.cpp) ---------------------------------------------------------------------
void xt_newstmt();      // before each statement: empties the statement pool and makes it current
void xt_keep();         // the routine pool becomes current
void xt_stmt();         // the statement pool becomes current
void xt_endroutine();   // end of routine: both pools emptied, all blocks but the first released
xnode *xt_take();       // a zero-filled node of the current pool
bool xt_keeping();      // the routine pool is current
struct xt_pool_usage { int block; int used; int allocated; };
xt_pool_usage xt_usage(bool routine_pool);   // for tests and the benchmark

// ---- Constructors (xnodes.cpp) -------------------------------------------------------------
xnode *anode(symbol *s, xnode *subs);
xnode *vnode(symbol *s);
xnode *fnode(symbol *s, xnode *args);
// The result type of an arithmetic operation: the larger operand type; under -FAITHFUL a COMPLEX
// with a DOUBLE PRECISION operand gives DOUBLE COMPLEX, as gfortran computes it.
int arith_result_type(int l, int r);
xnode *bnode(int kind, xnode *l, xnode *r);
xnode *lnode(int kind, int type, const void *p);
xnode *unode(int kind, int type, xnode *operand);
xnode *snode(int kind, int type, const char *text);
xnode *argnode(int pass_kind, xnode *expr);
xnode *subnode(xnode *expr);
xnode *digit_leaf(int digit, int type);   // digit leaf 0..9 of a type

// ---- Walks (xwalk.cpp) ---------------------------------------------------------------------
xnode *copytree(const xnode *t);
bool sametree(const xnode *a, const xnode *b);
bool samelist(const xnode *a, const xnode *b);
bool isconst(const xnode *t, bool strict);
xnode *findref(const symbol *s, xnode *t);
xnode *findterm(const symbol *s, xnode *t);
xnode *findfunc(xnode *t);
symbol *firstobj(xnode *t);
xnode *lastcell(xnode *list);

// ---- Constant evaluation (xeval.cpp) -------------------------------------------------------
// Integer trees are evaluated in the width of their type (64 bits for INTEGER*8 and
// LOGICAL*8, else 32); division by zero and overflow are errors that abandon the statement.
double eval_expr(const xnode *t);
int32_t eval_lexpr(const xnode *t);
int64_t eval_lexpr64(const xnode *t);
long double eval_real(const xnode *t);   // eval_expr carried in long double (the folder's)
int eval_rel(const xnode *t);
double eval_cast(const xnode *t);
int64_t eval_intcast(const xnode *t);
int64_t eval_minmax(const xnode *t);
int64_t eval_sizeof(const xnode *t);

// ---- Folding (xfold.cpp) -------------------------------------------------------------------
xnode *fold_const(const xnode *t);
std::string real_text(long double v, int type);   // "%g" when exact, else shortest round trip
xnode *simp_sum(xnode *t);
xnode *simp_prod(xnode *t);
xnode *simp_min(xnode *t);

// ---- Debug printer (xdump.cpp) -------------------------------------------------------------
// One node per line, indented two blanks a level: kind, type, len, flags, then children.
std::string xdump(const xnode *t);
// A one-line prefix form for test tables: (+ (var i) (num 2)), types after ':'.
std::string xshow(const xnode *t, bool types = false);
