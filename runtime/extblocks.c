/* runtime/extblocks.c - storage of external blocks (gextini, -COM=i): one zero-filled block per
 * name, the same storage for every request of that name. */
#include "kvlib.h"

#include <stdlib.h>

typedef struct extblock {
    struct extblock *next;
    Int_4 size;
    void *data;
    char name[];
} extblock;

static extblock *blocks;

/* A later request for more than the block holds gets NULL: the storage may already be in use
 * under its first size, so it cannot move. */
void *gextini(const char *name, Int_4 size) {
    for (extblock *b = blocks; b; b = b->next)
        if (strcmp(b->name, name) == 0) return size <= b->size ? b->data : NULL;
    size_t len = strlen(name);
    extblock *b = kv_alloc(sizeof *b + len + 1);
    memcpy(b->name, name, len + 1);
    b->size = size > 0 ? size : 0;
    b->data = calloc(1, b->size ? (size_t)b->size : 1);
    if (!b->data) {
        free(b);
        return NULL;
    }
    b->next = blocks;
    blocks = b;
    return b->data;
}
