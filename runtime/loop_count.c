/* runtime/loop_count.c - DO trip counts, MAX(INT((limit - start + incr) / incr), 0), in the
 * arithmetic of the loop variable (DOCNT). A zero increment runs no trip; a count beyond
 * INTEGER*4 stops at its largest value. */
#include "kvrt.h"

#include <limits.h>

/* (limit - start) / incr + 1 when the loop runs, in unsigned arithmetic, which cannot
 * overflow for any INTEGER*8 operands. */
Int_4 kv_docnti(dbl_long start, dbl_long limit, dbl_long incr) {
    unsigned long long span, step, n;
    if (incr > 0 && limit >= start) {
        span = (unsigned long long)limit - (unsigned long long)start;
        step = (unsigned long long)incr;
    } else if (incr < 0 && limit <= start) {
        span = (unsigned long long)start - (unsigned long long)limit;
        step = 0ULL - (unsigned long long)incr;
    } else {
        return 0;
    }
    n = span / step + 1;
    return n > INT_MAX ? INT_MAX : (Int_4)n;
}

/* Trip count from a real quotient: a NaN, negative or zero quotient runs no trip. */
static Int_4 real_count(longdbl q) {
    if (!(q > 0)) return 0;
    return q >= (longdbl)INT_MAX ? INT_MAX : (Int_4)q;
}

Int_4 kv_docntf(float start, float limit, float incr) {
    if (incr == 0) return 0;
    float q = (limit - start + incr) / incr;
    return real_count(q);
}

Int_4 kv_docntd(double start, double limit, double incr) {
    if (incr == 0) return 0;
    double q = (limit - start + incr) / incr;
    return real_count(q);
}

Int_4 kv_docntq(longdbl start, longdbl limit, longdbl incr) {
    if (incr == 0) return 0;
    return real_count((limit - start + incr) / incr);
}
