/* runtime/loop_count.c - DO trip counts, MAX(INT((limit - start + incr) / incr), 0), in the
 * arithmetic of the loop variable (DOCNT); real loops as gfortran rounds them. A zero increment
 * runs no trip; a count beyond INTEGER*4 stops at its largest value. */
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

/* Trip count of a real loop as gfortran counts it: (limit - start) / incr truncated, plus one,
 * when the loop runs at all. The quotient comes out below the FORTRAN 77 one,
 * (limit - start + incr) / incr, where the extra rounding of the sum would carry it over a whole
 * number (DO X = 0.1, 1.0, 0.3 runs three times, not four). A zero increment or a NaN runs no
 * trip. */
static Int_4 real_count(int runs, longdbl q) {
    if (!runs || !(q >= 0)) return 0;
    return q >= (longdbl)(INT_MAX - 1) ? INT_MAX : (Int_4)q + 1;
}

Int_4 kv_docntf(float start, float limit, float incr) {
    float q = (limit - start) / incr;
    return real_count(incr > 0 ? limit >= start : incr < 0 && limit <= start, q);
}

Int_4 kv_docntd(double start, double limit, double incr) {
    double q = (limit - start) / incr;
    return real_count(incr > 0 ? limit >= start : incr < 0 && limit <= start, q);
}

Int_4 kv_docntq(longdbl start, longdbl limit, longdbl incr) {
    return real_count(incr > 0 ? limit >= start : incr < 0 && limit <= start, (limit - start) / incr);
}
