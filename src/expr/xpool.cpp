// src/expr/xpool.cpp - the statement and routine node pools: zero-filled blocks with a bump
// counter, emptied wholesale and kept for reuse.
#include <cstdlib>
#include <cstring>

#include "diag/diag.h"
#include "expr/expr_links.h"
#include "expr/parser.h"
#include "expr/xtree.h"

// Blocks are allocated zero-filled the first time they are needed. Every node past `used` in
// the current block, and every node of the blocks after it, is zero: resets clear what was used.
struct xpool {
    xnode *blocks[XT_MAX_BLOCKS];
    int cur;    // current block
    int used;   // nodes used in it
};

static xpool stmt_pool, routine_pool;
static xpool *current = &stmt_pool;

static xnode *new_block()
{
    xnode *b = (xnode *)calloc(XT_BLOCK_NODES, sizeof(xnode));
    if (!b) memory_error_at("XTREE nodes[]");
    return b;
}

xnode *xt_take()
{
    xpool *p = current;
    if (p->used == XT_BLOCK_NODES) {
        if (p->cur + 1 >= XT_MAX_BLOCKS) limit_error_at("too many expr tree nodes required");
        p->cur++;
        p->used = 0;
    }
    if (!p->blocks[p->cur]) p->blocks[p->cur] = new_block();
    return &p->blocks[p->cur][p->used++];
}

// Frees the owned texts of the first n nodes of a block and zeroes them.
static void clear_nodes(xnode *b, int n)
{
    for (int i = 0; i < n; i++)
        if (b[i].xflags & XF_OWNTEXT) free(b[i].text);
    memset((void *)b, 0, (size_t)n * sizeof(xnode));
}

static void empty_pool(xpool *p, bool release)
{
    for (int i = 0; i <= p->cur && p->blocks[i]; i++)
        clear_nodes(p->blocks[i], i < p->cur ? XT_BLOCK_NODES : p->used);
    if (release) {
        for (int i = 1; i < XT_MAX_BLOCKS && p->blocks[i]; i++) {
            free(p->blocks[i]);
            p->blocks[i] = nullptr;
        }
    }
    p->cur = 0;
    p->used = 0;
}

void xt_newstmt()
{
    if (xlink.reset_stmt_temps) xlink.reset_stmt_temps();
    xparse.dim_bounds = false;
    xparse.elemental_ok = false;
    xparse.elemental_args = 0;
    empty_pool(&stmt_pool, false);
    current = &stmt_pool;
}

void xt_keep() { current = &routine_pool; }
void xt_stmt() { current = &stmt_pool; }
bool xt_keeping() { return current == &routine_pool; }

void xt_endroutine()
{
    empty_pool(&stmt_pool, true);
    empty_pool(&routine_pool, true);
    current = &stmt_pool;
}

xt_pool_usage xt_usage(bool routine)
{
    const xpool *p = routine ? &routine_pool : &stmt_pool;
    int allocated = 0;
    while (allocated < XT_MAX_BLOCKS && p->blocks[allocated]) allocated++;
    return {p->cur, p->used, allocated};
}
