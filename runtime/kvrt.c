/* runtime/kvrt.c - the debug stream and string initialisation. */
#include "kvrt.h"

#include <stdio.h>
#include <string.h>

FILE *debug_fp;

void strini(char *s, int len) {
    memset(s, ' ', (size_t)len);
    s[len] = '\0';
}
