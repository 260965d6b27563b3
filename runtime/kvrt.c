/* runtime/kvrt.c - program start and end: arguments and unit closing. */
#include "kvrt.h"

#include <stdio.h>

static int saved_argc;
static char **saved_argv;
FILE *kv_dbgout;

void f77ini(int argc, char *argv[]) {
    saved_argc = argc;
    saved_argv = argv;
    kv_dbgout = stderr;
}

void clos_units(void) { fflush(stdout); }

int kv_argc(void) { return saved_argc; }
char **kv_argv(void) { return saved_argv; }
