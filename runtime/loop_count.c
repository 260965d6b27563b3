/* runtime/loop_count.c - DO trip counts of real loop variables, MAX(INT((limit - start + incr) /
 * incr), 0), in the arithmetic of the loop variable (DOCNT; the integer count is inline, in
 * kvrt.h). A zero increment runs no trip; a count beyond INTEGER*4 stops at its largest value. */
#include "kvrt.h"

#include <limits.h>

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
