/* runtime/chrintrinsics.c - ICHAR, INDEX, LEN_TRIM and the Fortran 90 CHARACTER functions:
 * TRIM, ADJUSTL, ADJUSTR, REPEAT, SCAN, VERIFY. Their operands are NUL-terminated; a CHARACTER
 * result is a NUL-terminated string of the library's ring, living while its statement runs. */
#include "kvlib.h"

#include <stdio.h>
#include <stdlib.h>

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

/* The name in parentheses: kvintrin.h makes istrstr a macro choosing by argument count. */
Int_4(istrstr)(const char *s, const char *t) { return find(s, strlen(s), t, strlen(t)); }

/* INDEX(S, T, BACK): with BACK the position of the last occurrence; an empty t is at LEN(S)+1. */
Int_4 kv_index(const char *s, const char *t, Int_4 back) {
    if (!back) return (istrstr)(s, t);
    size_t slen = strlen(s), tlen = strlen(t);
    if (tlen > slen) return 0;
    for (size_t k = slen - tlen + 1; k-- > 0;)
        if (memcmp(s + k, t, tlen) == 0) return (Int_4)k + 1;
    return 0;
}

static char *ring_copy(const char *s, size_t n) {
    char *r = kv_ring_take(n);
    memcpy(r, s, n);
    r[n] = '\0';
    return r;
}

char *kv_trim(const char *s) { return ring_copy(s, (size_t)kv_len_trim(s)); }

/* ADJUSTL and ADJUSTR: the leading (trailing) blanks moved to the other end. */
char *kv_adjustl(const char *s) {
    size_t n = strlen(s), lead = strspn(s, " ");
    char *r = ring_copy(s + lead, n - lead);
    memset(r + n - lead, ' ', lead);
    r[n] = '\0';
    return r;
}

char *kv_adjustr(const char *s) {
    size_t n = strlen(s), kept = (size_t)kv_len_trim(s);
    char *r = kv_ring_take(n);
    memset(r, ' ', n - kept);
    memcpy(r + n - kept, s, kept);
    r[n] = '\0';
    return r;
}

/* REPEAT(S, N): N copies of S; a negative N ends the program, as it does under gfortran. */
char *kv_repeat(const char *s, Int_4 ncopies) {
    if (ncopies < 0) {
        clos_units();
        fprintf(stderr, "Fortran runtime error: Argument NCOPIES of REPEAT intrinsic is negative (its value is %ld)\n",
                (long)ncopies);
        exit(2);
    }
    size_t n = strlen(s);
    char *r = kv_ring_take(n * (size_t)ncopies);
    for (Int_4 k = 0; k < ncopies; k++) memcpy(r + (size_t)k * n, s, n);
    r[n * (size_t)ncopies] = '\0';
    return r;
}

/* SCAN (a character in the set) and VERIFY (a character not in it): the 1-based position of the
 * first such character of s, with BACK of the last; 0 for none. */
static Int_4 position_in_set(const char *s, const char *set, Int_4 back, int in_set) {
    size_t n = strlen(s);
    for (size_t k = 0; k < n; k++) {
        size_t i = back ? n - 1 - k : k;
        if ((strchr(set, s[i]) != NULL) == in_set) return (Int_4)i + 1;
    }
    return 0;
}

Int_4 kv_scan3(const char *s, const char *set, Int_4 back) { return position_in_set(s, set, back, 1); }
Int_4 kv_verify3(const char *s, const char *set, Int_4 back) { return position_in_set(s, set, back, 0); }

Int_4 istrstr_(const char *s, int slen, const char *t, int tlen) {
    return find(s, slen > 0 ? (size_t)slen : 0, t, tlen > 0 ? (size_t)tlen : 0);
}
