/* runtime/powers.c - integer and real bases to integer powers (ipow, sipow, powi).
 *
 * Powers are taken by repeated squaring. An integer base to a negative power is the integer
 * quotient 1/b**|e|: 1 for b = 1, +-1 for b = -1, 0 otherwise (0 as well for b = 0, as
 * gfortran gives). Integer results wrap around on overflow. A real base to a negative power
 * is 1/x**|n|, the reciprocal taken last.
 */
#include "kvrt.h"

/* b**e for e >= 0 in unsigned arithmetic, which wraps instead of overflowing. */
static unsigned long long upow(unsigned long long b, unsigned long long e) {
    unsigned long long y = 1;
    for (; e; e >>= 1, b *= b)
        if (e & 1) y *= b;
    return y;
}

/* The integer quotient 1/b**|e| for e < 0. */
static long long negpow(long long b, long long e) {
    if (b == 1) return 1;
    if (b == -1) return e % 2 ? -1 : 1;
    return 0;
}

Int_4 kv_ipow(Int_4 b, Int_4 e) {
    return e < 0 ? (Int_4)negpow(b, e)
                 : (Int_4)(unsigned long)upow((unsigned long)b, (unsigned long)e);
}

dbl_long kv_ipow8(dbl_long b, dbl_long e) {
    return e < 0 ? negpow(b, e) : (dbl_long)upow((unsigned long long)b, (unsigned long long)e);
}

short sipow(short b, short e) {
    return e < 0 ? (short)negpow(b, e)
                 : (short)(unsigned short)upow((unsigned short)b, (unsigned short)e);
}

/* |n| without overflow for the most negative n. */
static unsigned long magnitude(Int_4 n) { return n < 0 ? 0UL - (unsigned long)n : (unsigned long)n; }

#define KV_POWI(name, type)                                                                        \
    type name(type x, Int_4 n) {                                                                   \
        unsigned long u = magnitude(n);                                                            \
        type y = u & 1 ? x : 1;                                                                    \
        while (u >>= 1) {                                                                          \
            x = x * x;                                                                             \
            if (u & 1) y = y * x;                                                                  \
        }                                                                                          \
        return n < 0 ? 1 / y : y;                                                                  \
    }
KV_POWI(kv_powif, float)
KV_POWI(kv_powid, double)
KV_POWI(kv_powiq, longdbl)
