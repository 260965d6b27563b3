// src/storage/equiv.h - EQUIVALENCE sets and Cray/Sun POINTER: the sets a routine builds, their
// storage arrays (_e<n>, static _es<n>), the constant pointers through which every member is
// reached, sets anchored on a COMMON member, and pointee names reached through their pointer.
//
// A set is a tree of members linked through their data-object records: every member but the
// root holds its parent in `equiv` and its byte offset from the parent in `eqv_offset`; the
// root carries OF_EQROOT and holds the set's leader in `equiv`. A set with a member in COMMON
// has that member as its root, and lives in the block instead of storage of its own.
//
// A Cray pointee is a by-address name declared with the other locals (a C pointer to its type);
// its pointer variable has no C object of its own: cref writes the pointee's pointer for it.
#pragma once

#include <cstdint>

#include "symbols/symbol.h"

struct outbuf;

// ---- Codes --------------------------------------------------------------------------------
enum : uint8_t {
    EL_STATIC = 0x01,  // the storage keeps its value between calls: a member is SAVEd, STATIC
                       // or initialised by DATA (read from the members by the layout)
    EL_MALLOC = 0x02,  // automatic storage larger than the -ALLOC threshold, from the heap
};

// ---- Records ------------------------------------------------------------------------------
// One per set, owned by this module for the routine.
struct eqv_leader {
    long low = 0;                 // first byte of the set, relative to the root's first byte
    long high = 0;                // one past its last byte (both from the members' final shapes)
    long units = 0;               // storage length in units (double, or char with -CT=e)
    uint8_t flags = 0;            // EL_*
    bool aligned = false;         // char storage holding an 8-byte member (-CT=e)
    char name[16] = {};           // "_e<n>" or "_es<n>", set by the layout
    eqv_leader *next = nullptr;   // chain of the routine's sets of one storage class
};

// ---- Statements (equiv_stmt.cpp, cray_pointer.cpp) -----------------------------------------
// EQUIVALENCE (object, object {, object}) {[,] (...)}
void equivalence_stmt();
// POINTER (pointer, pointee) {[,] (pointer, pointee)}, when -FX=9 is off.
void cray_pointer_stmt();
// At the routine's first executable statement, after the implicit typing and before the COMMON
// check: the sets that waited for later DIMENSION or type statements are joined. False when one
// of them was faulty (each faulty set is reported and left apart).
bool equiv_settle();
// COMMON names s, which is already a member of a set: s becomes the set's root.
void equiv_common(symbol *s);
// Start of every routine: the routine's sets are forgotten.
void equiv_reset();

// The member's set root and its byte offset from the root's first byte; none outside a set.
symbol *eqv_root(const symbol *s, long &offset);

// ---- Sets and their storage (equiv_storage.cpp) --------------------------------------------------
// Called by the COMMON check with a block whose members are settled: a set that reaches before
// the block's first byte is an error; the bytes a set reaches past its end are returned (the
// block grows by them). With -COM=x or -COM=l (members as separate variables) a set that reaches
// past its own member only warns, and nothing grows.
long equiv_common_growth(int block);
// Storage classes, names and lengths: at the routine's first executable statement (which heap
// storage the routine frees must be known before its body is written), and again at assembly
// (a DATA statement among the executable ones may make a set static), after evaldecls and before
// the DATA groups are classified (which may drop the static mark of a member they initialise
// through its pointer). A set taken from the heap stays there. save_all: a SAVE without a list.
void equiv_layout(bool save_all);

// Storage arrays and member pointers among the routine's local declarations. late_common: the
// blocks are reached through pointers that are set after the declarations (the main routine
// under -COM=i), so members anchored in COMMON are declared without their value.
void equiv_decls(bool late_common, outbuf *ob);
// The values of those members, once the block pointers are set.
void equiv_common_pointers(outbuf *ob);
