/* runtime/concat.c - concatenation: into a pool temporary (f_concat) or into a target of fixed
 * length (fcpyncat without a NUL, vcpyncat with one).
 *
 * The operands are NUL-terminated strings ending with a NULL argument. Any of them may lie in
 * the storage being written, so the result is built apart and stored last.
 */
#include "kvlib.h"

#include <stdarg.h>
#include <stdint.h>
#include <stdlib.h>

/* Total length of the operands of a list. */
static size_t list_length(va_list ap) {
    size_t total = 0;
    for (const char *s; (s = va_arg(ap, const char *)) != NULL;)
        total += strlen(s);
    return total;
}

/* Copies the operands of a list into out, at most max characters; returns the count. */
static size_t list_copy(char *out, size_t max, va_list ap) {
    size_t len = 0;
    for (const char *s; len < max && (s = va_arg(ap, const char *)) != NULL;) {
        size_t k = strnlen(s, max - len);
        memcpy(out + len, s, k);
        len += k;
    }
    return len;
}

/* Whether an operand of a list lies in the n bytes at p. */
static int list_overlaps(const char *p, size_t n, va_list ap) {
    uintptr_t lo = (uintptr_t)p, hi = lo + n;
    for (const char *s; (s = va_arg(ap, const char *)) != NULL;)
        if ((uintptr_t)s >= lo && (uintptr_t)s < hi) return 1;
    return 0;
}

char *f_concat(CHRTMP *t, ...) {
    va_list ap;
    va_start(ap, t);
    size_t total = list_length(ap);
    va_end(ap);
    int fresh = t->cap < total + 1;
    if (!fresh) {
        va_start(ap, t);
        fresh = list_overlaps(t->p, t->cap, ap);
        va_end(ap);
    }
    char *out = fresh ? kv_alloc(total + 1) : t->p;
    va_start(ap, t);
    list_copy(out, total, ap);
    va_end(ap);
    out[total] = '\0';
    if (fresh) {
        free(t->p);
        t->p = out;
        t->cap = total + 1;
    }
    return out;
}

/* Scratch in which a concatenation into a target is built. */
static char *scratch;
static size_t scratch_cap;

static char *scratch_take(size_t n) {
    if (scratch_cap < n + 1) {
        scratch = kv_realloc(scratch, n + 1);
        scratch_cap = n + 1;
    }
    return scratch;
}

/* The first n characters of the concatenation, blank-padded, into dst. */
static void concat_into(char *dst, int n, va_list ap) {
    size_t len = n > 0 ? (size_t)n : 0;
    char *buf = scratch_take(len);
    size_t used = list_copy(buf, len, ap);
    memset(buf + used, ' ', len - used);
    memcpy(dst, buf, len);
}

char *fcpyncat(char *dst, int n, ...) {
    va_list ap;
    va_start(ap, n);
    concat_into(dst, n, ap);
    va_end(ap);
    return dst;
}

char *vcpyncat(char *dst, int n, ...) {
    va_list ap;
    va_start(ap, n);
    concat_into(dst, n, ap);
    va_end(ap);
    dst[n > 0 ? n : 0] = '\0';
    return dst;
}
