/* runtime/chrintrinsics.c - ICHAR, INDEX and LEN_TRIM. */
#include "kvrt.h"

int ichar(const char *s) { return (unsigned char)s[0]; }

Int_4 kv_len_trim(const char *s) {
    size_t n = strlen(s);
    while (n > 0 && s[n - 1] == ' ') n--;
    return (Int_4)n;
}

/* 1-based position of the first t[0..tlen) in s[0..slen), or 0; an empty t is at 1. */
static Int_4 find(const char *s, size_t slen, const char *t, size_t tlen) {
    for (size_t k = 0; k + tlen <= slen; k++)
        if (memcmp(s + k, t, tlen) == 0) return (Int_4)k + 1;
    return 0;
}

Int_4 istrstr(const char *s, const char *t) { return find(s, strlen(s), t, strlen(t)); }

Int_4 istrstr_(const char *s, int slen, const char *t, int tlen) {
    return find(s, slen > 0 ? (size_t)slen : 0, t, tlen > 0 ? (size_t)tlen : 0);
}
