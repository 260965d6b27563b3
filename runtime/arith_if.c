/* runtime/arith_if.c - the three-way branch of the arithmetic IF (IARITHIF, SARITHIF, ARITHIF). */
#include "kvrt.h"

int kv_iarithif(dbl_long e) { return e < 0 ? -1 : e > 0; }

/* A NaN is neither negative nor zero, so it takes the positive branch. */
int kv_sarithif(double e) { return e < 0 ? -1 : e == 0 ? 0 : 1; }
int kv_arithif(longdbl e) { return e < 0 ? -1 : e == 0 ? 0 : 1; }
