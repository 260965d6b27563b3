// src/expr/parser.h - the expression parser: tokens into XTREE trees, one function per
// precedence level, with the operand type checks made at each operator.
//
// "None" (a null result) means that no expression starts at this point: the tokens read are
// pushed back so that the caller can report its own error. Errors abandon the statement.
#pragma once

#include <string>

#include "expr/xtree.h"

// ---- Limits -------------------------------------------------------------------------------
constexpr int XP_MAX_SUBS = 7;        // subscripts of an array element
constexpr int XP_MAX_ARGS = 124;      // arguments of one reference
constexpr int XP_MAX_NEST = 256;      // nesting of parentheses, references and ** operands
constexpr int XP_LOOKAHEAD = 512;     // characters of tokens the CHARACTER name test may read
constexpr int XP_MAX_HOLLERITH = 511; // characters of a Hollerith constant

// ---- State set by the statement handlers ------------------------------------------------------
struct parse_state {
    bool dim_bounds = false;   // array declarator bounds are read (cleared by xt_newstmt)
    bool io_list = false;      // an I/O list is read
    bool alt_returns = false;  // the argument list parsed last had alternate-return labels
    int depth = 0;             // current nesting, checked against XP_MAX_NEST
    bool elemental_ok = false; // the arguments read next may pass a whole array to a conversion
    int elemental_args = 0;    // whole arrays so passed (CALL makes a temporary of each)
};
extern parse_state xparse;

// ---- Precedence levels (parse_levels.cpp) ---------------------------------------------------
xnode *parse_expr();      // .EQV. .NEQV. level: a full expression
xnode *parse_concat();    // character level: // over arithmetic expressions
xnode *parse_arith();     // arithmetic level: signs, + - * / **

// ---- Primaries (parse_primary.cpp) -----------------------------------------------------------
xnode *parse_primary();
xnode *parse_dimprimary();   // the primary of dimension-bound mode

// ---- References (parse_refs.cpp) -------------------------------------------------------------
xnode *parse_args(symbol *s);                 // argument cells, or an XN_NOARGS leaf
xnode *parse_subs(symbol *s, bool lenient);   // subscript cells (last first), or none
xnode *parse_substr(xnode *object);           // the object, or an XN_SUBSTR node
int promoted_type(int type);                  // argument type as intrinsics compare them

// ---- Names (parse_names.cpp), shared with the statements that name objects ------------------
symbol *name_symbol(const char *name);   // the symbol of a name, entered when new
void make_variable(symbol *s);           // an unclassified or shapeless name becomes a variable

// ---- Constants (parse_const.cpp) -------------------------------------------------------------
// The processed text of a quoted string token (quotes dropped, doubled quotes made single,
// vendor escapes applied).
std::string prepfstr(bool c_string, const char *text);
