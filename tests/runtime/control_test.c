/* tests/runtime/control_test.c - arithmetic IF, DO trip counts, run-length DATA tables, ADR. */
#include <kvrt.h>
#include <math.h>

#include "rt_check.h"

/* Each row pairs a value with its expected sign result. Negative zero gives 0, and NaN gives 1. */
static void arithmetic_if(void) {
    static const struct {
        double e;
        int want;
    } reals[] = {
        {-2.5, -1}, {-0.0, 0}, {0.0, 0}, {1e-30, 1}, {INFINITY, 1}, {-INFINITY, -1}, {NAN, 1},
    };
    for (size_t k = 0; k < RT_COUNT(reals); k++) {
        char what[48];
        snprintf(what, sizeof what, "ARITHIF(%g)", reals[k].e);
        CHECK_LONG(ARITHIF(reals[k].e), reals[k].want, what);
        /* The same value, narrowed to float, must give the same result through SARITHIF. */
        CHECK_LONG(SARITHIF((float)reals[k].e), reals[k].want, what);
    }
    /* The most negative 32-bit value must give -1 without being negated. */
    CHECK_LONG(IARITHIF(-2147483647L - 1), -1, "IARITHIF(most negative)");
    CHECK_LONG(IARITHIF(0L), 0, "IARITHIF(0)");
    /* 2**40 does not fit 32 bits. A positive result shows the whole INTEGER*8 is tested. */
    CHECK_LONG(IARITHIF(1LL << 40), 1, "IARITHIF of an INTEGER*8");
}

static int limit_calls;
/* Counts its calls, so the test can see how often DOCNT evaluates the limit. */
static Int_4 limit_of(Int_4 n) {
    limit_calls++;
    return n;
}

static void integer_trip_counts(void) {
    static const struct {
        Int_4 s, l, d, want;
    } cases[] = {
        {1, 10, 1, 10},
        {1, 10, 3, 4},
        {10, 1, -3, 4},
        {1, 0, 1, 0},
        {5, 4, 3, 0},
        {0, 0, -1, 1},
        {1, 10, 0, 0},
        {-2147483647L - 1, 2147483647L, 1, 2147483647L},
        {2147483647L, -2147483647L - 1, -2147483647L - 1, 2},
    };
    for (size_t k = 0; k < RT_COUNT(cases); k++) {
        Int_4 i = cases[k].s, d;
        char what[80];
        snprintf(what, sizeof what, "DO I=%d,%d,%d", (int)cases[k].s, (int)cases[k].l, (int)cases[k].d);
        Int_4 n = DOCNT(i, cases[k].l, d = cases[k].d);
        CHECK_LONG(n, cases[k].want, what);
    }
    Int_4 i = 1, d = 0, n;
    limit_calls = 0;
    n = DOCNT(i, limit_of(7), d = 2);
    /* A limit of 7 from 1 by 2 runs 1, 3, 5, 7. limit_of must run once, and d must hold 2
       afterwards. */
    CHECK(n == 4 && d == 2 && limit_calls == 1, "each DOCNT argument is evaluated once");
    short i2 = 3;
    /* A short loop variable: 3, 2, 1. */
    n = DOCNT(i2, 1, -1);
    CHECK_LONG(n, 3, "INTEGER*2 loop variable");
}

/* Counts of real loops come from the quotient in the loop variable's own precision, as gfortran
 * works it out: (limit - start) / incr truncated, plus one. */
static void real_trip_counts(void) {
    static const struct {
        float l, d;
        Int_4 want;
        const char *what;
    } reals[] = {
        {1.0f, 0.1f, 11, "DO X=0.0,1.0,0.1 (REAL)"},
        {2.1f, 0.3f, 7, "DO X=0.0,2.1,0.3 (REAL)"},
        {-1.0f, 0.5f, 0, "REAL loop that does not run"},
        {1.0f, 0.0f, 0, "REAL loop with a zero increment"},
        {NAN, 1.0f, 0, "REAL loop to a NaN limit"},
    };
    for (size_t k = 0; k < RT_COUNT(reals); k++) {
        float x = 0.0f;
        /* x starts at 0.0 in every row. A zero increment and a NaN limit both give no trips. */
        Int_4 n = DOCNT(x, reals[k].l, reals[k].d);
        CHECK_LONG(n, reals[k].want, reals[k].what);
    }
    float x = 0.1f;
    CHECK_LONG(DOCNT(x, 1.0f, 0.3f), 3, "DO X=0.1,1.0,0.3 (REAL): (1.0-0.1)/0.3, not (1.0-0.1+0.3)/0.3");
    x = 1.0f;
    CHECK_LONG(DOCNT(x, 0.1f, -0.3f), 3, "DO X=1.0,0.1,-0.3 (REAL)");
    double y = 0.0;
    Int_4 n = DOCNT(y, 1.0, 0.1);
    CHECK_LONG(n, 11, "DO D=0D0,1D0,0.1D0");
    /* From 0 to -3 by -1.5: (-3 - 0)/-1.5 = 2, plus one, for 0, -1.5 and -3. */
    n = DOCNT(y, -3.0, -1.5);
    CHECK_LONG(n, 3, "DOUBLE PRECISION loop downward");
}

static void run_length_tables(void) {
    Int_4 _r, _i;
    static struct {
        Int_4 rc;
        float ini;
    } _rs0[] = {{2, 1.5f}, {1, -1.0f}, {3, 7.0f}, {0L, 0}};
    static const float want[] = {1.5f, 1.5f, -1.0f, 7.0f, 7.0f, 7.0f};
    float a[6];
    for (_i = _r = 0L; _i < 6; _i++)
        a[_i] = RC_INI(_rs0);
    CHECK(memcmp(a, want, sizeof a) == 0, "RC_INI yields each value its count of times");
    static struct {
        Int_4 rc;
        char *ini;
    } _rs1[] = {{1, "AB"}, {2, "CD"}, {0L, 0}};
    char *s[3];
    for (_i = _r = 0L; _i < 3; _i++)
        s[_i] = RC_INI(_rs1);
    CHECK(!strcmp(s[0], "AB") && !strcmp(s[1], "CD") && !strcmp(s[2], "CD"),
          "RC_INI over a CHARACTER table");
}

static void addresses(void) {
    float _f0;
    /* ADR stores the value in the named temporary and yields the temporary's address. */
    float *p = ADR(_f0, 1.5);
    CHECK(p == &_f0 && _f0 == 1.5f, "ADR stores the value and yields the temporary");
    complexf _cx0;
    complexf *z = ADR(_cx0, ftocf(1., 2.));
    CHECK(z == &_cx0 && _cx0.r == 1 && _cx0.i == 2, "ADR of a COMPLEX value");
    CHECK(_NUL_ == 0, "an empty argument is a null pointer");
}

int main(void) {
    arithmetic_if();
    integer_trip_counts();
    real_trip_counts();
    run_length_tables();
    addresses();
    return rt_finish();
}
