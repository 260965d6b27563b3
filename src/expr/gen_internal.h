// src/expr/gen_internal.h - what the files of the expression writer share: the writers of one
// node family each, called from the dispatch in genexpr.cpp, and small node tests.
#pragma once

#include "expr/genexpr.h"
#include "expr/xtree.h"

// Raises a depth counter of the generation state (gx) for as long as it lives.
struct depth_raise {
    int &depth;
    explicit depth_raise(int &d) : depth(d) { ++depth; }
    ~depth_raise() { --depth; }
    depth_raise(const depth_raise &) = delete;
    depth_raise &operator=(const depth_raise &) = delete;
};

// Line breaks off for as long as it lives (subscripts).
struct breaks_off {
    bool saved = gx.breaks;
    breaks_off() { gx.breaks = false; }
    ~breaks_off() { gx.breaks = saved; }
    breaks_off(const breaks_off &) = delete;
    breaks_off &operator=(const breaks_off &) = delete;
};

// ---- Node tests -------------------------------------------------------------------------------
bool gen_name_leaf(const xnode *n);       // name leaves (kinds 1 to 13)
bool gen_operator(const xnode *n);        // binary operators and unary minus, .NOT., bitwise not
bool gen_char_operand(const xnode *n);    // CHARACTER or Hollerith: compared as characters
bool gen_byaddr_scalar(const xnode *n);   // a variable written through its pointer ("*p")
bool gen_bits64();                        // 64-bit mode (-FX=8, -FOR=cray)
const xnode *gen_skip_parens(const xnode *n);

// ---- Operators (gen_arith.cpp, gen_logical.cpp, gen_relational.cpp) -------------------------
// Binary arithmetic and bitwise operators; also .SHIFT. and .ROTAT.
void gen_arith(const xnode *n, outbuf *ob);
void gen_shift(const xnode *n, outbuf *ob);
// `t` written as an operand (`whole` 0), with a blank first when its text would run together
// with the text before it into another C token ("/" and "*p" open a comment, "- -x" decrements).
void gen_operand(const xnode *t, outbuf *ob);
// The operand that stands alone in an integer comparison with 0 under -OP=m ("!i", "i"), or none.
const xnode *rel_zero_operand(const xnode *n);
void gen_logical(const xnode *n, int whole, outbuf *ob);
void gen_relational(const xnode *n, outbuf *ob);

// ---- COMPLEX (gen_complex.cpp) ----------------------------------------------------------------
const char *cplx_prefix(int type);                       // "cf" for COMPLEX*8, "c" otherwise
void gen_complex_op(const xnode *n, outbuf *ob);         // + - * / .EQ. .NE. on COMPLEX operands
void gen_to_complex(const xnode *x, int ctype, outbuf *ob);  // `x` converted to COMPLEX `ctype`
void gen_complex_to_real(const xnode *x, outbuf *ob);    // cftof(x), ctof(x)
void gen_complex_const(const xnode *n, outbuf *ob);      // (1.,2.) as ftocf(1.,2.)
void gen_complex_neg(const xnode *n, outbuf *ob);        // unary minus of a COMPLEX operand

// ---- Powers and conversions (gen_power.cpp, gen_casts.cpp) ---------------------------------
void gen_power(const xnode *n, outbuf *ob);
// XN_CAST and the statement-function cast.
void gen_cast(const xnode *n, int whole, outbuf *ob);
// `x` converted to `type`: "(type)x", "(type)(x + y)", complex conversions and storage views.
void gen_conv(int type, const xnode *x, outbuf *ob);

// ---- Leaves and constants (gen_leaves.cpp, gen_typeless.cpp) --------------------------------
// Constants and special leaves that gen_dclobj does not cover; false when `n` is none of them.
bool gen_special_leaf(const xnode *n, outbuf *ob);
void gen_typeless(const xnode *n, outbuf *ob);
// An array element by its subscripts: the C reference, then the subscripts (no line breaks).
void gen_subscripted(const xnode *element, outbuf *ob);           // XN_HEX, XN_OCT, XN_BIN
// A Hollerith constant read as a number of type `type` (outholl with the type given).
void gen_holl_as(const xnode *n, int type, bool hex, outbuf *ob);
