// src/expr/intrinsic_chars.cpp - the CHARACTER intrinsics whose arguments differ in type or
// include optional ones (INDEX, LEN_TRIM, TRIM, ADJUSTL, ADJUSTR, REPEAT, SCAN, VERIFY): their
// argument kinds and keywords, and the run-time length of a CHARACTER result.
//
// Rows are found by the specific's C name, so that a name a macro file defines again keeps
// the rules of its own definition.
#include <cstring>
#include <iterator>

#include "expr/chrexpr.h"
#include "expr/genexpr.h"
#include "expr/intrinsic.h"
#include "expr/xtree.h"
#include "output/outbuf.h"

namespace {

// How long a CHARACTER result is: not CHARACTER, LEN_TRIM of the first argument, the first
// argument's length, or that length times the second argument.
enum result_length : char { RL_NONE, RL_TRIMMED, RL_SAME, RL_REPEATED };

struct chars_row {
    const char *cname;
    const char *kinds;      // per argument: C CHARACTER, I integer, L logical; lower case: optional
    const char *keywords;   // the argument keywords in order, blank-separated
    result_length length;
};

constexpr chars_row rows[] = {
    {"istrstr", "CCl", "string substring back", RL_NONE},
    {"kv_len_trim", "C", "string", RL_NONE},
    {"kv_trim", "C", "string", RL_TRIMMED},
    {"kv_adjustl", "C", "string", RL_SAME},
    {"kv_adjustr", "C", "string", RL_SAME},
    {"kv_repeat", "CI", "string ncopies", RL_REPEATED},
    {"kv_scan", "CCl", "string set back", RL_NONE},
    {"kv_verify", "CCl", "string set back", RL_NONE},
};

const chars_row *row_of(const intr_specific *f)
{
    if (!f || !f->cname) return nullptr;
    for (const chars_row &r : rows)
        if (strcmp(r.cname, f->cname) == 0) return &r;
    return nullptr;
}

const intr_specific *specific_of(const symbol *s)
{
    if (!s || s->cls != CL_INTRIN || s->type == F_GENERIC || !s->obj) return nullptr;
    return (const intr_specific *)s->obj;
}

// The expression of an argument cell, past a comment in front of it.
const xnode *arg_expr(const xnode *cell)
{
    const xnode *e = cell ? cell->left : nullptr;
    return e && e->code == XN_COMMENT ? e->right : e;
}

}  // namespace

const char *intr_arg_kinds(const symbol *s)
{
    const chars_row *r = row_of(specific_of(s));
    return r ? r->kinds : nullptr;
}

int intr_keyword_position(const symbol *s, const char *keyword)
{
    const chars_row *r = row_of(specific_of(s));
    if (!r) return 0;
    size_t n = strlen(keyword);
    int position = 1;
    for (const char *k = r->keywords; *k; position++) {
        size_t len = strcspn(k, " ");
        if (len == n && strncmp(k, keyword, n) == 0) return position;
        k += len;
        if (*k) k++;
    }
    return 0;
}

bool intr_arg_count_fits(const intr_specific *f, int count)
{
    const chars_row *r = row_of(f);
    if (!r) return false;
    int required = 0, all = (int)strlen(r->kinds);
    while (required < all && r->kinds[required] >= 'A' && r->kinds[required] <= 'Z') required++;
    return count >= required && count <= all;
}

bool intr_runtime_length(const xnode *n)
{
    const chars_row *r = n && n->code == XN_INTRIN ? row_of(n->spf) : nullptr;
    return r && r->length != RL_NONE;
}

void gen_intr_chrlen(const xnode *n, outbuf *ob)
{
    const xnode *string = arg_expr(n->right);
    switch (row_of(n->spf)->length) {
    case RL_TRIMMED:
        ob_puts("kv_len_trim(", ob);
        gen_chrexpr(string, ob);
        ob_putc(')', ob);
        break;
    case RL_SAME:
        gen_chrlen(string, ob);
        break;
    case RL_REPEATED:
        ob_putc('(', ob);
        gen_chrlen(string, ob);
        ob_puts(")*(", ob);
        genexpr(arg_expr(n->right->right), 1, ob);
        ob_putc(')', ob);
        break;
    case RL_NONE:
        ob_putc('1', ob);
        break;
    }
}
