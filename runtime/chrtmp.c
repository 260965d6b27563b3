/* runtime/chrtmp.c - the pool of growable character temporaries of a routine (CHRTMP _c[]). */
#include "kvlib.h"

#include <stdlib.h>

void ini_chrtmp(CHRTMP *pool, int n) {
    for (int k = 0; k < n; k++) {
        pool[k].p = NULL;
        pool[k].cap = 0;
    }
}

void rel_chrtmp(CHRTMP *pool, int n) {
    for (int k = 0; k < n; k++) {
        free(pool[k].p);
        pool[k].p = NULL;
        pool[k].cap = 0;
    }
}
