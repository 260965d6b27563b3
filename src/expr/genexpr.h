// src/expr/genexpr.h - writing expression trees as C text: arithmetic, logical and relational
// operators, conversions, powers, COMPLEX operations and constants, and the leaves.
//
// Every statement handler writes its expressions through genexpr. CHARACTER-valued trees go on
// to the character writer (chrexpr.h); intrinsic calls, function references and structure
// members to the modules that own them.
#pragma once

struct outbuf;
struct xnode;

// Writes `t` into `ob`. `whole` is 1 for a complete expression or the inside of parentheses the
// caller writes (its own outer parentheses may then be dropped), 0 for an operand. A null tree
// writes nothing; nothing is written while `ob` is switched off.
void genexpr(const xnode *t, int whole, outbuf *ob);
// A name leaf or numeric constant.
void gen_dclobj(const xnode *leaf, outbuf *ob);
// The call `name`(...) that compares or copies between a CHARACTER operand and a non-CHARACTER
// one of the comparison or assignment node `n` ("memcmp", "memcpy").
void gen_memcall(const char *name, const xnode *n, outbuf *ob);
// XN_MIN and XN_MAX written inline.
void gen_intrns_op(const xnode *n, int whole, outbuf *ob);
// A Hollerith constant in a numeric context; `hex` gives the -STR=h number form.
void outholl(const xnode *n, bool hex, outbuf *ob);
// One character as a C character constant ('a', '\n', '\\', '\001').
void gen_char_const(int c, outbuf *ob);

// Generation state that statement handlers set around what they write.
struct genexpr_state {
    bool breaks = true;        // line breaks after column 65 permitted (off inside subscripts)
    bool macro_def = false;    // a C macro is being written: breaks end the line with '\'
    int call_depth = 0;        // inside the arguments of a call
    int subscript_depth = 0;   // inside the subscripts of an array element
    bool index_macro = false;  // array index macros are being written
};
extern genexpr_state gx;

// The line break after an operand: when permitted and the column is past 65, a newline (with a
// backslash in a macro), the indentation and two blanks.
void gen_break(outbuf *ob);
