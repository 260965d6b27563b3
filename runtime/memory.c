/* runtime/memory.c - the library's allocations, and the end of a program that runs out of memory.
 */
#include "kvlib.h"

#include <stdio.h>
#include <stdlib.h>

void memerr(const char *msg) {
    fflush(stdout);
    fprintf(stderr, "%s\n", msg);
    exit(1);
}

void *kv_alloc(size_t n) {
    void *p = malloc(n ? n : 1);
    if (!p) memerr("KORVA run-time: out of memory");
    return p;
}

void *kv_realloc(void *p, size_t n) {
    void *q = realloc(p, n ? n : 1);
    if (!q) memerr("KORVA run-time: out of memory");
    return q;
}
