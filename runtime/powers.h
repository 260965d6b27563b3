/* runtime/powers.h - integer and real bases to integer powers (ipow, sipow, powi), inline.
 *
 * Included by kvrt.h. Powers are taken by repeated squaring; being inline, a power with a
 * constant exponent unrolls into its multiplications, as a FORTRAN compiler writes X**3. An
 * integer base to a negative power is the integer quotient 1/b**|e|: 1 for b = 1, +-1 for
 * b = -1, 0 otherwise (0 as well for b = 0, as gfortran gives). Integer results wrap around on
 * overflow. A real base to a negative power is 1/x**|n|, the reciprocal taken last.
 */
#ifndef KV_POWERS_H
#define KV_POWERS_H

/* b**e for e >= 0 in unsigned arithmetic, which wraps instead of overflowing. */
static inline unsigned long long kv_upow(unsigned long long b, unsigned long long e) {
    unsigned long long y = 1;
    for (; e; e >>= 1, b *= b)
        if (e & 1) y *= b;
    return y;
}

/* The integer quotient 1/b**|e| for e < 0. */
static inline long long kv_negpow(long long b, long long e) {
    if (b == 1) return 1;
    if (b == -1) return e % 2 ? -1 : 1;
    return 0;
}

static inline Int_4 kv_ipow(Int_4 b, Int_4 e) {
    return e < 0 ? (Int_4)kv_negpow(b, e)
                 : (Int_4)(unsigned long)kv_upow((unsigned long)b, (unsigned long)e);
}

static inline dbl_long kv_ipow8(dbl_long b, dbl_long e) {
    return e < 0 ? kv_negpow(b, e)
                 : (dbl_long)kv_upow((unsigned long long)b, (unsigned long long)e);
}

static inline short sipow(short b, short e) {
    return e < 0 ? (short)kv_negpow(b, e)
                 : (short)(unsigned short)kv_upow((unsigned short)b, (unsigned short)e);
}

/* x**n; |n| in unsigned arithmetic, so that the most negative n has one. */
#define KV_POWI(name, type)                                                                        \
    static inline type name(type x, Int_4 n) {                                                     \
        unsigned long u = n < 0 ? 0UL - (unsigned long)n : (unsigned long)n;                       \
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
#undef KV_POWI

#endif
