/* runtime/loop_count.c - DO trip counts of real loop variables, as gfortran rounds them (DOCNT;
 * the integer count is inline, in kvrt.h). A zero increment runs no trip; a count beyond
 * INTEGER*4 stops at its largest value. */
#include "kvrt.h"

#include <limits.h>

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
