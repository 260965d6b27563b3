// src/expr/expr_links.h - what the expression tree and parser use from modules that own other
// tables: PARAMETER values, temporaries, intrinsics, prototypes, structure members, labels.
//
// Each link is a function pointer that starts out at a stand-in (expr_links.cpp) doing the
// least that keeps the trees sound; the module that owns the operation installs its own
// function at start-up. Tests install small fakes the same way.
#pragma once

#include <cstdint>

#include "symbols/symbol.h"

struct outbuf;
struct xnode;

struct expr_links {
    // Temporaries: the per-statement counters restart (called by xt_newstmt).
    void (*reset_stmt_temps)();
    // PARAMETER: the value of a CL_PARAM symbol (0 when it has none).
    int64_t (*param_int)(const symbol *s);
    double (*param_dbl)(const symbol *s);
    // Arrays: storage size in bytes of a symbol's object (SIZEOF).
    int64_t (*object_size)(const symbol *s);
    // Character expressions: size of the C text of a character constant, NUL included.
    int64_t (*ctext_size)(const xnode *str);

    // Routine driver: the executable part of the routine has begun.
    bool (*in_executable)();
    // Intrinsics: classify an unclassified name as CL_INTRIN when it names an intrinsic.
    bool (*intrinsic_lookup)(symbol *s);
    // Intrinsics: the node of a reference (fnode of a CL_INTRIN symbol).
    xnode *(*intrinsic_call)(symbol *s, xnode *args);
    // Intrinsics: the node of an intrinsic name passed as an argument.
    xnode *(*intrinsic_arg)(symbol *s);
    // Intrinsics: the specific argument type of an intrinsic, 0 when not fixed.
    int (*intrinsic_argtype)(const symbol *s);
    // Prototypes: a procedure's first reference links it to its prototype.
    void (*proto_use)(symbol *s);
    // Prototypes: the procedure has a prototype with a fixed argument list.
    bool (*has_prototype)(const symbol *s);
    // Prototypes: converts argument `argno` (1-based) against the prototype; true when the
    // prototype decided the pass kind (the cell's code and type may change).
    bool (*proto_arg)(symbol *proc, int argno, xnode *cell);
    // Prototypes: the argument count of one call, after its list.
    void (*proto_count)(symbol *proc, int count);
    // Prototypes (clean C): a call of `count` arguments goes through a cast of the procedure to
    // the type its arguments give, since no prototype in sight takes them.
    bool (*cast_call)(const symbol *proc, int count);
    // Program units: a dummy argument marked as passed by value.
    bool (*dummy_by_value)(const symbol *s);
    // Structures: parses the member path after a RECORD object node; returns the node.
    xnode *(*parse_member)(xnode *object);
    // Structures: the CHARACTER length of a node flagged XF_MEMBER.
    int (*member_len)(const xnode *n);
    // Temporaries: the vector temporary holding an array constructor's elements.
    symbol *(*vector_temp)(int type, int count, xnode *elements);
    // Labels: a statement label referenced as an alternate return.
    void (*label_ref)(const char *label);
    // CALL: the call being parsed has alternate returns.
    void (*mark_altret)();
    // C generation: a complex constant appeared in this file.
    void (*complex_used)();
    // Comments: the inline comment that follows the current argument on its card, or null.
    const char *(*inline_comment)();

    // C generation, by the modules that own the text (each raising what gx says they raise):
    // Calls: a function reference (XN_FUNC, XN_STRUCTCON) with its argument list.
    void (*write_funcref)(const xnode *ref, outbuf *ob);
    // Intrinsics: an intrinsic reference that stays a call (XN_INTRIN).
    void (*write_intrinsic)(const xnode *ref, outbuf *ob);
    // Calls: a parenthesised argument list, "( a, b )" (the stand-in writes by-value cells).
    void (*write_arglist)(const xnode *args, outbuf *ob);
    // Calls: an operand passed by reference (&x, a temporary's address for a value).
    void (*write_byref)(const xnode *arg, outbuf *ob);
    // Arrays: the subscripts of an element after its C reference ([j-1][i-1], (j,i)).
    void (*write_subscripts)(const xnode *subs, const symbol *array, outbuf *ob);
    // Structures: a member path or record object (a node with XF_MEMBER, or of F_RECORD).
    void (*write_member)(const xnode *n, outbuf *ob);
    // PARAMETER: the stored C text of a CHARACTER named constant's value ("..."), or null.
    const char *(*param_text)(const symbol *s);
    // Routine driver: the indentation level of the statement being written.
    int (*indent_depth)();
};
extern expr_links xlink;

// Puts every link back to its stand-in (tests).
void reset_expr_links();
