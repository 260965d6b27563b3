/* runtime/kvio.h - formatted and list-directed FORTRAN input/output. */
#ifndef KVIO_H
#define KVIO_H

#include <stdio.h>

/* The debug stream of C debug code (-CD): standard error unless the program sets it. */
extern FILE *debug_fp;
#define INI_DEBUG_FP if (!debug_fp) debug_fp = stderr;

#endif
