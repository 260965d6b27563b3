// src/symbols/arrays.h - arrays: dimension lists and their bounds record, how each array is
// reached from C (plain C array, index macro, offset vector, Fortran 90 descriptor), its C
// declarators and macros, element references, ALLOCATE and its relatives, and -ALLOC.
//
// FORTRAN arrays are column-major with lower bound 1, C arrays row-major with lower bound 0.
// The C array keeps FORTRAN's layout: dimensions d1..dn become the C extents dn..d1, and every
// subscript is reduced by its lower bound. The bounds lists, like the subscript lists of element
// references, run from the last FORTRAN dimension to the first: dimension 0 is the last one.
#pragma once

#include <cstdint>
#include "symbols/symbol.h"

struct outbuf;
struct xnode;

// ---- Limits -------------------------------------------------------------------------------
// MAX_DIMS (symbol.h): dimensions of one array.
constexpr int MACRO_PARAMS = 7;  // I_ .. O_: subscripts of an index macro, the character
                                 // position of a CHARACTER array included

// ---- Codes --------------------------------------------------------------------------------
// Modes of read_dims.
enum : int {
    DIMS_DECL = 0,  // type, COMMON and RECORD statements: the list is optional
    DIMS_STMT = 1,  // DIMENSION: the list is required
};

// ---- Records --------------------------------------------------------------------------------
// Bounds of an array, attached to its data-object record. The trees live in the routine pool.
struct dimrec {
    int32_t extents[MAX_DIMS];  // upper - lower + 1 of each constant dimension, 0 otherwise
    xnode *count;               // element count tree: variable bounds and allocatable arrays
    xnode *upper[MAX_DIMS];     // upper-bound trees (XN_STAR for an assumed size)
    xnode *lower[MAX_DIMS];     // lower-bound trees; none means 1
    bool deferred;              // deferred shape (:,:): the bounds come with ALLOCATE
};

// One dimension list as read, dimension 0 first.
struct bounds_list {
    int n = 0;
    xnode *upper[MAX_DIMS] = {};  // none for a deferred-shape dimension
    xnode *lower[MAX_DIMS] = {};  // none means 1
    bool deferred = false;        // ':' dimensions
};

// Access kinds, from the data-object flags.
bool descriptor_array(const symbol *s);  // allocatable or Fortran 90 POINTER array
bool indexed_array(const symbol *s);
// A local array whose bounds depend on dummies or COMMON: storage of the routine's stack whose
// size is worked out at entry (a C variable-length array reached through its index macro).
bool automatic_array(const symbol *s);     // index macro (or descriptor): AF_INDEXED

// ---- Dimension lists (dims.cpp) -----------------------------------------------------------------
// An optional parenthesised dimension list after the name just read, recorded in the name's
// bounds record; true when one was read.
bool read_dims(symbol *s, int mode);
// ALLOCATE: the bounds of one allocation (statement pool); their number must be the declared
// deferred-shape count.
void read_alloc_dims(symbol *s, bounds_list &b);
void free_dims(dimrec *d);
// An allocatable or POINTER array is reached through its descriptor and macro.
void descriptor_access(symbol *s);

// The element count as a tree: the bounds' product, or the constant count.
xnode *elem_count_tree(const symbol *s);

// ---- Sizes and offsets (array_sizes.cpp) --------------------------------------------------------
// The element count as C text: NELEM_NAME for descriptor arrays, else the count tree's text;
// an assumed-size array has none ("assumed-size array %s used whole: its size is not known").
void nelem_text(const symbol *s, outbuf *ob);
// The last dimension's upper bound is '*'.
bool assumed_size(const symbol *s);
// Elements times the CHARACTER length (plus one per element for NUL-terminated CHARACTER), and
// that times the element's size in bytes. A dummy or an array reached through a macro has no
// known size: internal warning and 1.
long storage_units(const symbol *s);
long storage_bytes(const symbol *s);
// The column-major element offset of a constant subscript list (last subscript first), times
// the CHARACTER length; a negative offset is "illegal subscript".
long const_offset(const symbol *s, const xnode *subs);

// ---- C declarations (array_decls.cpp) ----------------------------------------------------------
// The bracketed extents, dimension 0 first (without it when skip_first).
void write_extents(const symbol *s, bool skip_first, outbuf *ob);
// The declarator of a local array (const_ptr: a by-address array as a constant pointer).
void write_array_declarator(const symbol *s, bool const_ptr, outbuf *ob);
// The type of a pointer to s's storage: (float*) for a scalar, a one-dimensional array or an
// array reached through its index macro, (float(*)[5]) with the extents after the first (and
// the CHARACTER length) otherwise.
void write_pointer_cast(const symbol *s, outbuf *ob);
// The declarator of a dummy array in a function header; with `pointer`, the pointer to its
// first element or row that holds it in a structure or a local copy; with `noalias`, restrict.
void write_arg_array_declarator(const symbol *s, outbuf *ob, bool pointer = false, bool noalias = false);
// #define lines: the index macro of an array with variable bounds or a CHARACTER dummy; the
// element count and the element macro of a descriptor array.
void write_index_macro(const symbol *s, outbuf *ob);
void write_nelem_macro(const symbol *s, outbuf *ob);
void write_descriptor_macro(const symbol *s, outbuf *ob);
// The element length of a CHARACTER array: its length argument (NAME_L) for an assumed length,
// its length expression, or the number.
void write_element_length(const symbol *s, outbuf *ob);
// All index and descriptor macros of the routine, among its local declarations.
void write_array_macros(outbuf *ob);

// ---- Element references (subscripts.cpp) -------------------------------------------------------
// The subscript part of an element reference (the C reference is written before it).
void write_subscripts(const xnode *subs, const symbol *array, outbuf *ob);
// -DO=r: the DO module's `do_reduced` (a leaf of the subscript re-pointed to the reduced index
// of an active loop, or none), installed by that module; until then no subscript is reduced.
extern xnode *(*subscript_do_reduced)(xnode *subscript);

// ---- -OP=v offset vectors (offset_vectors.cpp) --------------------------------------------------
void plan_offset_vectors();          // first executable statement: eligible arrays marked
void write_offset_vectors(outbuf *ob);

// ---- -ALLOC local allocation (local_alloc.cpp) ---------------------------------------------------
void plan_local_alloc();             // first executable statement
int alloc_object_count();            // local objects on the heap: the first slots of _alloc
void write_alloc_decls(outbuf *ob);
void write_alloc_check(outbuf *ob);
void write_alloc_free(outbuf *ob);   // before every return
void write_alloc_undef(outbuf *ob);  // END

// ---- Statements (array_stmts.cpp, allocate_stmt.cpp) ---------------------------------------------
void stmt_dimension();
void stmt_allocatable();             // -FX=9
void stmt_pointer90();               // -FX=9
void stmt_target();
void pointer_attr(symbol *s);        // the Fortran 90 POINTER attribute on one name
void target_attr(symbol *s);
void stmt_allocate(bool deallocate);
void stmt_nullify();

// ---- Routine steps (array_stmts.cpp) -------------------------------------------------------------
// First executable statement: every array reached through a macro is on the routine's macro
// list, so that END undefines its macro.
void settle_arrays();
// Start of a file: the expression and unit links of this module are installed.
void arrays_install();
