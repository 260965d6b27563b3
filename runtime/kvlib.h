/* runtime/kvlib.h - helpers shared by the library's own sources (not for generated C). */
#ifndef KVLIB_H
#define KVLIB_H

#include "kvrt.h"

/* Room for n characters and a NUL in the ring of short-lived strings. */
char *kv_ring_take(size_t n);

/* malloc and realloc that end the program with a message when memory runs out. */
void *kv_alloc(size_t n);
void *kv_realloc(void *p, size_t n);

/* A FORTRAN string of len characters without its trailing blanks, NUL-terminated in malloc'd
 * storage (the caller frees it); null when memory runs out. */
char *kv_trimmed(const char *s, int len);

#endif
