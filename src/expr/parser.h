// src/expr/parser.h - the expression parser: tokens into XTREE trees, one function per
// precedence level, with the operand type checks made at each operator.
#pragma once

#include "expr/xtree.h"

// ---- Limits -------------------------------------------------------------------------------
constexpr int XP_MAX_SUBS = 7;        // subscripts of an array element
constexpr int XP_MAX_ARGS = 124;      // arguments of one reference
constexpr int XP_MAX_NEST = 256;      // nested parentheses and right-recursive operators
constexpr int XP_LOOKAHEAD = 512;     // characters of tokens the CHARACTER name test may read

// ---- State set by the statement handlers ------------------------------------------------------
struct parse_state {
    bool dim_bounds = false;   // array declarator bounds are read (cleared by xt_newstmt)
    bool io_list = false;      // an I/O list is read
    bool alt_returns = false;  // the reference parsed last had alternate-return labels
    int depth = 0;             // current nesting, checked against XP_MAX_NEST
};
extern parse_state xparse;
