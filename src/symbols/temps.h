// src/symbols/temps.h - temporaries of generated code: scalar pools by type family, string,
// typed pointer, loop and vector temporaries, and the CHARACTER temporaries (CHRTMP).
//
// Scalar pools restart at every statement (reset through the expression links) and are
// emptied at every routine start; loop and vector counters run for the whole routine.
#pragma once

#include "symbols/symbol.h"

struct outbuf;
struct xnode;

constexpr int MAX_POOL_TEMPS = 124;     // temporaries per scalar family
constexpr int MAX_VECTOR_TEMPS = 1999;  // vector temporaries per routine

symbol *gettmp(int type);                            // null (internal warning) for other types
symbol *getstrtmp(int length);
symbol *getknown_tmp(const char *name, int type);
symbol *getptrtmp(int type);                         // "_P%s%d"
symbol *getdotmp();                                  // "_do%d"
symbol *getlptmp();                                  // "_lp%d"
symbol *getvectmp(int type, int count, xnode *elements);  // "_V%s%d"

int chrtmp_next();   // the next CHRTMP index of the statement
int chrtmp_last();   // the index last taken

void write_chrtmp_decls(outbuf *ob);
void write_chrtmp_release(outbuf *ob);
void write_vectmp_decls(outbuf *ob);

void temps_newstmt();      // per-statement counters restart
void temps_newroutine();   // pools and routine counters emptied
