/* runtime/kvrt.c - program start and end: arguments and unit closing. */
#include "kvrt.h"

#include <stdio.h>
#include <string.h>

static int saved_argc;
static char **saved_argv;
FILE *debug_fp;

void f77ini(int argc, char *argv[]) {
    saved_argc = argc;
    saved_argv = argv;
    if (!debug_fp) debug_fp = stderr;
}

void clos_units(void) { fflush(stdout); }

void strini(char *s, int len) {
    memset(s, ' ', (size_t)len);
    s[len] = '\0';
}

int kv_argc(void) { return saved_argc; }
char **kv_argv(void) { return saved_argv; }
