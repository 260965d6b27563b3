/* runtime/chrcopy.c - CHARACTER assignment: copies that truncate or blank-pad to the target.
 *
 * NUL-terminated targets of length n get their NUL at n; fixed-length targets get none.
 * Source and target may overlap (C = C(2:)), so every copy is a memmove.
 */
#include "kvlib.h"

/* Stores the NUL-terminated src into n characters at dst, blank-padded; no NUL. */
static void store_padded(char *dst, size_t n, const char *src) {
    size_t k = strnlen(src, n);
    memmove(dst, src, k);
    memset(dst + k, ' ', n - k);
}

static size_t length(int n) { return n > 0 ? (size_t)n : 0; }

char *nSTR(char *tmp, const void *src, Int_4 n) {
    size_t len = n > 0 ? (size_t)n : 0;
    memmove(tmp, src, len);
    tmp[len] = '\0';
    return tmp;
}

char *f_strncpy(char *dst, const char *src, int n) {
    store_padded(dst, length(n), src);
    dst[length(n)] = '\0';
    return dst;
}

char *kv_strlcpy(char *dst, const char *src, int n) { return f_strncpy(dst, src, n); }

char *fchrlcpy(char *dst, int dlen, const char *src, int slen) {
    size_t n = length(dlen), k = length(slen) < n ? length(slen) : n;
    memmove(dst, src, k);
    memset(dst + k, ' ', n - k);
    return dst;
}

void kv_store_text(char *dst, int dlen, const char *text) {
    if (dst) fchrlcpy(dst, dlen, text, (int)strlen(text));
}

char *fchrncpy(char *dst, int n, const char *src) {
    store_padded(dst, length(n), src);
    return dst;
}

char *f_subscpy(char *s, int first0, int last0, int slen, const char *src) {
    int last = last0 == -1 || last0 >= slen ? slen - 1 : last0; /* -1: to the end */
    int first = first0 > 0 ? first0 : 0;
    if (first <= last) store_padded(s + first, (size_t)(last - first + 1), src);
    s[length(slen)] = '\0';
    return s;
}
