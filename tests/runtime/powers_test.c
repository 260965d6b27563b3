/* tests/runtime/powers_test.c - ipow, sipow and powi against the results gfortran gives. */
#include <kvrt.h>
#include <math.h>

#include "rt_check.h"

static void integer_powers(void) {
    static const struct {
        Int_4 b, e, want;
    } cases[] = {
        {0, 0, 1},
        {5, 0, 1},
        {2, 10, 1024},
        {-3, 3, -27},
        {2, -1, 0},
        {0, -1, 0},
        {1, -5, 1},
        {-1, -1, -1},
        {-1, -2, 1},
        {-2, -2, 0},
        {3, 31, 1264544299}, /* wraps around */
        {2, 31, -2147483647L - 1},
    };
    for (size_t k = 0; k < RT_COUNT(cases); k++) {
        Int_4 b = cases[k].b, e = cases[k].e;
        char what[64];
        snprintf(what, sizeof what, "%d**%d", (int)b, (int)e);
        CHECK_LONG(ipow(b, e), cases[k].want, what);
    }
    dbl_long b8 = 3, e8 = 40;
    CHECK_LONG(ipow(b8, e8), -6289078614652622815LL, "INTEGER*8 3**40 wraps in 64 bits");
    dbl_long big = 1LL << 20;
    CHECK_LONG(ipow(big, 2), 1LL << 40, "an INTEGER*8 base keeps 64 bits");
    CHECK_LONG(sipow(3, 15), -3477, "INTEGER*2 3**15 wraps in 16 bits");
    CHECK_LONG(sipow(-1, -3), -1, "INTEGER*2 (-1)**-3");
}

static void real_powers(void) {
    float x = 1.1f;
    CHECK(_Generic(powi(x, 2L), float : 1, default : 0), "a REAL*4 base gives a REAL*4 power");
    /* Bit patterns of gfortran's X**N, squared step by step in the base's precision. */
    CHECK_FLOAT_BITS(powi(x, 7L), 0x3FF96F92, "1.1**7 in float");
    CHECK_FLOAT_BITS(powi(x, -7L), 0x3F035E53, "1.1**-7 in float");
    CHECK_FLOAT_BITS(powi(-2.5f, 5L), 0xC2C35000, "(-2.5)**5 in float");
    CHECK_DOUBLE_BITS(powi(1.1, 7L), 0x3FFF2DF1FB5A7ED7ULL, "1.1**7 in double");
    CHECK_DOUBLE_BITS(powi(0.0, 0L), 0x3FF0000000000000ULL, "0.0**0 is 1");
    CHECK(isinf(powi(0.0, -1L)) && powi(0.0, -1L) > 0, "0.0**-1 is +Infinity");
    CHECK(powi(2.0, -2147483647L - 1) == 0, "the most negative exponent");
    longdbl q = 3;
    CHECK(powi(q, 40L) == 12157665459056928801.0L, "REAL*16 base keeps its precision");
}

int main(void) {
    integer_powers();
    real_powers();
    return rt_finish();
}
