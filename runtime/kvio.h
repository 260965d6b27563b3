/* runtime/kvio.h - formatted and list-directed FORTRAN input/output. */
#ifndef KVIO_H
#define KVIO_H

#include <stdio.h>

/* The debug stream of C debug code (-CD). */
extern FILE *kv_dbgout;

#endif
