// src/storage/namelist.h - NAMELIST groups of the current routine: the NAMELIST statement, the
// static tables of NAMELIST entries with their per-entry set-up, and the transfers of READ and
// WRITE (NML=) that hand a group's table to the run-time library.
//
// Each group becomes "static NAMELIST g[]" with one entry per name: address (stored at every
// entry to the routine), FORTRAN name, type code, CHARACTER length, two shape numbers (1,1 for a
// scalar, the two extents of a two-dimensional array last dimension first, else the element
// count and 1) and, for an array with constant bounds, its rank and the lower and upper bound of
// every dimension in FORTRAN order, so that the reader maps any subscript.
#pragma once

#include "symbols/symbol.h"

struct outbuf;

// ---- Limits -------------------------------------------------------------------------------
constexpr int MAX_NL_GROUPS = 256;   // groups of one routine; the 257th ends the run
constexpr int MAX_NL_NAMES = 256;    // names of one group; the 257th ends the run

// ---- Records ------------------------------------------------------------------------------
struct nlgroup {
    char *nlname;       // the group name as written (heap copy)
    int nlcount;        // number of names
    symbol **nlitems;   // the names in the order written (heap array)
};

// ---- The statement and the table (namelist_stmt.cpp) ------------------------------------------
void namelist_stmt();
// The index of the group of that name (any case), or -1.
int nl_lookup(const char *name);
int nl_groups();
const nlgroup &nl_group(int i);
void nl_reset();

// ---- C text (namelist_tables.cpp) ---------------------------------------------------------------
// Among the local declarations: the table of every group.
void gen_nltables(outbuf *ob);
// The last of the routine's initialisations: every entry's object address.
void gen_nlini(outbuf *ob);
