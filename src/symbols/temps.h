// src/symbols/temps.h - temporaries of generated code: scalar pools by type family, string,
// typed pointer, loop and vector temporaries, and the CHARACTER temporaries (CHRTMP).
//
// A temporary is a symbol of the routine, declared like any other local name. Scalar pools,
// string and typed-pointer temporaries restart at every statement (the expression pool's reset
// calls temps_newstmt), so they are reused from statement to statement; loop and vector
// counters run for the whole routine.
#pragma once

#include "symbols/symbol.h"

struct xnode;

// ---- Limits -------------------------------------------------------------------------------
constexpr int MAX_POOL_TEMPS = 124;     // temporaries per scalar family (index 0..123)
constexpr int MAX_VECTOR_TEMPS = 1999;  // the vector counter may not reach this
constexpr int STRTMP_MIN_LEN = 16;      // shortest string temporary

// ---- Records --------------------------------------------------------------------------------
// A vector temporary: the array that holds one array constructor's values.
struct vectmp {
    symbol *sym;      // "_V%c%d", CL_ARRAY of one dimension, declared with its values
    xnode *elements;  // the constructor's elements (routine pool), linked through `right`
};

// ---- Temporaries ------------------------------------------------------------------------------
// Scalar pools: _c (CHARACTER*1), _b, _i, _l (INTEGER*1/2/4, LOGICAL of the same size), _ll
// (INTEGER*8, LOGICAL*8), _f, _d, _q (REAL*4/8/16), _cx, _dcx, _p (void pointer), _des.
// Another type is the internal warning "gettmp:badtyp: %ld" and no temporary.
symbol *gettmp(int type);
symbol *getstrtmp(int length);                       // _s: length 16 or more, grown to fit
symbol *getknown_tmp(const char *name, int type);    // that name, created when new
symbol *getptrtmp(int type);                         // "_P%c%d": a pointer to `type`
symbol *getdotmp();                                  // "_do%d", never reused in the routine
symbol *getlptmp();                                  // "_lp%d", never reused in the routine
symbol *getvectmp(int type, int count, xnode *elements);  // "_V%c%d"

// The CHRTMP pool _c[NCHRTMPS]: a statement takes elements 0, 1, ... in turn.
int chrtmp_next();   // the next element of the statement
int chrtmp_last();   // the element last taken
int nchrtmps();      // the routine's NCHRTMPS: most elements one statement took, 0 none

// Vector temporaries of the routine, in creation order.
int vectmp_count();
const vectmp &vectmp_at(int i);

// ---- Lifetimes ---------------------------------------------------------------------------------
void temps_newstmt();      // per-statement counters restart
void temps_newroutine();   // routine counters and the vector list emptied
// Start of a file: the expression links of the temporaries (per-statement reset, array
// constructors) are installed.
void temps_install();
