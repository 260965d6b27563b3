// src/exec/branches.h - branching statements: labels as jump targets, GO TO in its three forms,
// ASSIGN and its table, arithmetic, logical and block IF, and SELECT CASE.
//
// Every FORTRAN label n is the C label L_n (the routine driver writes the label lines); the
// branches written here jump to those labels. Labels are written as numbers, so 010 and 10 are
// the same label.
#pragma once

#include <string>

#include "symbols/symbol.h"

struct outbuf;
struct xnode;

// ---- Limits -------------------------------------------------------------------------------------
constexpr long MAX_LABEL = 99999;      // labels are 1..99999
constexpr int MAX_BRANCH_LABELS = 256; // labels of one computed or assigned GO TO list
constexpr int MAX_ASSIGN_VARS = 255;   // variables of the ASSIGN table
constexpr int MAX_ASSIGN_LABELS = 257; // labels ASSIGNed to one variable

// ---- Labels (labels.cpp) ------------------------------------------------------------------------
// Validates a label written in a branch ("bad label") and records the reference, so that a DO
// label that is a jump target keeps its C label. Returns the label number.
long label_ref(const char *text);
// Alternate-return labels met since the reset (the expression parser reports each one).
void altret_reset();
bool altret_seen();
// The expression parser's labels go through label_ref (installed at the start of every file).
void install_branch_links();

// ---- Switch statements that jump to labels (switch_lines.cpp) -----------------------------------
// "switch" and the opening parenthesis text on a new line; after the caller's selector, the
// closing parenthesis text and the opening brace; one case line one level deeper; the closing
// brace and its newline.
void switch_begin(outbuf *ob);
void switch_open(outbuf *ob);
void case_line(const std::string &text, outbuf *ob);
void switch_close(outbuf *ob);

// ---- ASSIGN table (assign_table.cpp) ------------------------------------------------------------
// One entry per variable that an ASSIGN (or an assigned GO TO list) names, with its labels in
// order of first appearance. Emptied at every routine start.
struct assign_entry {
    symbol *var;
    long *labels; // owned
    int count;
    bool in_goto; // an assigned GO TO without a list jumps through the case-list macro
};
// Enters label `label` for the variable `name` (looked up or entered, checked, marked used and
// set); returns the variable.
symbol *assign_record(const char *name, long label);
// The variable's entry, or null when no ASSIGN names it.
const assign_entry *assign_find(const symbol *var);
// The variable of an ASSIGN or assigned GO TO: looked up or entered, made a scalar variable of
// its implicit type; anything but an integer variable is an error.
symbol *assign_variable(const char *name);
// An assigned GO TO without a list: the variable jumps through the macro that holds its case
// list, every label ASSIGNed to it anywhere in the routine, so that labels ASSIGNed later in the
// text are reached too.
void assign_goto_macro(symbol *var);
std::string assign_macro_name(const symbol *var);
// END: a variable that such a GO TO names and no ASSIGN does is an error.
void assign_check_end();
// Routine assembly: "#define" lines of the case-list macros used; END: their "#undef" lines.
void write_assign_macros(outbuf *ob);
void write_assign_undefs(outbuf *ob);
void assign_newroutine();

// ---- Statements (goto_stmt.cpp, assign_label.cpp, if_stmt.cpp, arith_if.cpp, select_case.cpp) ---
// GO TO after its keyword. True when control never goes on to the next statement (unconditional
// and assigned GO TO); false for a computed GO TO, which falls through when its index matches no
// label.
bool goto_stmt();
void assign_stmt_label();
// IF after its keyword: 1 for a logical or block IF (the condition line has been written; the
// driver reads THEN or the body), 0 for an arithmetic IF (written completely).
int if_stmt();
void else_line();
void elseif_line();
void endif_line();
// The closing brace of the block before ELSE, ELSE IF or a later CASE, at the body's
// indentation or, with -S=b and -S=w, at the construct statement's (`stmt_delta`); -S=w goes on
// with the keyword on the brace's line, otherwise a new line at the statement's indentation.
void close_before_else(int stmt_delta, outbuf *ob);
// A condition in the style of IF: the opening parenthesis text, the condition (in IS_TRUE()
// with -CT=t unless it is relational), the closing parenthesis text.
void write_condition(const xnode *cond, outbuf *ob);
// The arithmetic IF, its expression read (arith_if.cpp).
void arith_if(const xnode *e);
// SELECT CASE. select_end runs before END SELECT writes its closing brace; select_abandon puts
// the routine's output back in order when a construct is left open at END.
void select_stmt();
void case_stmt();
void case_default();
void select_end();
void select_abandon();
