// src/storage/data.h - DATA statements and initial values: the routine's initialisation groups,
// the constant lists with their repeat counts, and the two C forms of an initialisation.
//
// An initialised object becomes either a static initializer (its own declaration carries the
// values) or a one-time initialisation: assignments in a block at the top of the routine's
// body that runs on the first call only, guarded by `_aini`. The groups and their trees live in
// the routine pool; `data_reset` forgets them at the start of every routine.
#pragma once

#include "symbols/symbol.h"

struct outbuf;
struct xnode;

// ---- Limits -------------------------------------------------------------------------------
constexpr int DATA_MAX_OBJECTS = 255;      // objects of one DATA pair (fatal beyond)
constexpr int DATA_LONG_VALUES = 50;       // values from which a list may be "long"
constexpr int DATA_LONG_VALUES_CTU = 500;  // the same with -CT=u
constexpr int DATA_LONG_SLACK = 30;        // repeated values must reach half the values plus this

// ---- Codes --------------------------------------------------------------------------------
// The routine kinds DATA tells apart: the statement codes of their headers.
enum : int { DATA_IN_BLOCKDATA = 511, DATA_IN_PROGRAM = 570 };

// Shapes of a group's value list (XN_LIST cells; a cell's element is a constant, a unary minus
// over one, or an XN_REPEAT whose left is the count as an XN_NUM and right the constant).

// ---- Statements (data_stmt.cpp) ----------------------------------------------------------------
// DATA nlist /clist/ { [,] nlist /clist/ }; unit_kind is the routine's header code.
void data_stmt(int unit_kind);
// The checks and marks of one initialised name (creation, class, type, storage, COMMON and
// dummy checks); the name is then a variable or an array.
void data_object(symbol *s, int unit_kind);

// ---- Constant lists (data_consts.cpp) -----------------------------------------------------------
// The constants of one object, `count` values of type `type`, shared with the objects before
// and after it through repeat counts. data_values_start before the first object of a list,
// data_values_end after its last (a repeat count reaching past it is an error).
void data_values_start();
xnode *data_values(int count, int type);
void data_values_end();
// Fortran 90 initial values: one constant, and an array constructor (/ c1, ... /) of `count`
// constants; both checked against `type`.
xnode *f90_const(int type);
xnode *f90_arrcons(int count, int type);

// ---- Groups (data_groups.cpp) ------------------------------------------------------------------
// The number of values an object takes and their type (the innermost first item of an
// implied-DO); an implied-DO's count is its items times its trip count.
int data_count(const xnode *object);
int data_type(const xnode *object);
// Appends the group of one object and its values (XN_DATA) to the routine's list.
void data_group(xnode *object, xnode *values);
// Chooses static initializer or one-time initialisation for every group (routine assembly,
// after evaldecls, before any declaration is written).
void data_classify();
// The list is long: a run-length table instead of an expanded list.
bool data_long(const xnode *values);
// The routine has one-time initialisations.
bool data_once();
void data_reset();
// The groups in statement order.
int data_groups();
xnode *data_group_at(int i);

// ---- C text (data_static.cpp, data_once.cpp) ----------------------------------------------------
// The static initializers, then `_aini` when the routine has one-time initialisations.
void gen_cini(outbuf *ob);
// The one-time block.
void gen_aini(outbuf *ob);
// One value in a static table or initializer for a target of type `type`: `chrlen` is its
// CHARACTER length; negative for fixed-length storage, a brace list of characters; otherwise a
// string literal of that length (0: as long as the value). A Hollerith given to a number is written as the number its
// characters make in storage, so that the value is a C constant expression.
void gen_datval(const xnode *value, int type, int chrlen, outbuf *ob);
// "{" v1 "," v2 ... "}" with repeats written out, for the whole of `array` (null: a flat table).
void gen_datlist(const xnode *values, int type, int chrlen, outbuf *ob, const symbol *array = nullptr);
