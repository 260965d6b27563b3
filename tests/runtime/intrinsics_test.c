/* tests/runtime/intrinsics_test.c - ANINT, SIGN, DIM, DPROD, NINT, MOD, ISIGN, IDIM, MAX and
 * MIN with their v forms and end markers, and intrinsics passed as arguments. */
#include <kvrt.h>
#include <math.h>
#include <setjmp.h>
#include <signal.h>

#include "rt_check.h"

static void real_functions(void) {
    static const struct {
        double x, anint;
        Int_4 nint;
    } rounding[] = {
        {2.5, 3, 3},        {-2.5, -3, -3},  {-0.5, -1, -1},
        {0.49999997, 0, 0}, {-0.4, -0.0, 0}, {1e10, 1e10, 0 /* not checked */},
    };
    for (size_t k = 0; k < RT_COUNT(rounding); k++) {
        char what[40];
        snprintf(what, sizeof what, "ANINT(%g)", rounding[k].x);
        CHECK_DOUBLE_BITS(fnint(rounding[k].x), rt_bits_double(rounding[k].anint), what);
        CHECK_FLOAT_BITS(fnintf((float)rounding[k].x), rt_bits_float((float)rounding[k].anint),
                         what);
        if (fabs(rounding[k].x) < 1e9) {
            CHECK_LONG(nint(rounding[k].x), rounding[k].nint, what);
            CHECK_LONG(nintf((float)rounding[k].x), rounding[k].nint, what);
            CHECK_LONG(snint(rounding[k].x), rounding[k].nint, what);
        }
    }
    CHECK_DOUBLE_BITS(sign(2.0, -0.0), rt_bits_double(-2.0), "SIGN(2.0,-0.0)");
    CHECK_DOUBLE_BITS(sign(-3.0, 0.0), rt_bits_double(3.0), "SIGN(-3.0,0.0)");
    CHECK_FLOAT_BITS(signf(0.0f, -1.0f), 0x80000000, "SIGN(0.0,-1.0) in float");
    CHECK_DOUBLE_BITS(posdif(-0.0, 0.0), 0, "DIM(-0.0,0.0) is +0.0");
    CHECK(posdif(5, 3) == 2 && posdif(3, 5) == 0 && posdiff(1.5f, 0.25f) == 1.25f, "DIM");
    CHECK_DOUBLE_BITS(dprod(1.1f, 1.1f), 0x3FF35C2903D70A40ULL, "DPROD(1.1,1.1)");
    CHECK(dprodf(1.1f, 1.1f) == dprod(1.1f, 1.1f), "DPROD in float arguments");
}

static sigjmp_buf fpe_jump;
static void on_fpe(int sig) {
    (void)sig;
    siglongjmp(fpe_jump, 1);
}

static void integer_functions(void) {
    static const struct {
        Int_4 a, b, mod, isign, idim;
    } cases[] = {
        {-7, 3, -1, 7, 0},
        {7, -3, 1, -7, 10},
        {3, 0, 0 /* not checked */, 3, 3},
        {-3, 0, 0, 3, 0},
        {-2147483647L - 1, -1, 0, -2147483647L - 1, 0},
        {5, 5, 0, 5, 0},
        {2147483647L, -2147483647L - 1, 2147483647L, -2147483647L, -1},
    };
    for (size_t k = 0; k < RT_COUNT(cases); k++) {
        Int_4 a = cases[k].a, b = cases[k].b;
        char what[64];
        snprintf(what, sizeof what, "(%d,%d)", (int)a, (int)b);
        if (b != 0) CHECK_LONG(mod(a, b), cases[k].mod, what);
        CHECK_LONG(isign(a, b), cases[k].isign, what);
        CHECK_LONG(iposdif(a, b), cases[k].idim, what);
    }
    CHECK(smod(-7, 3) == -1 && ssign(-32768, 1) == -32768 && sposdif(32767, -32768) == -1,
          "INTEGER*2 MOD, ISIGN, IDIM wrap in 16 bits");
    CHECK(sabs(-5) == 5 && sabs(-32768) == -32768, "INTEGER*2 IABS");
    dbl_long ten10 = 10000000000LL;
    CHECK(mod(ten10, 3) == 1 && mod(-ten10, 7) == -4 && isign(ten10, -1) == -ten10 &&
              iposdif(ten10, 1) == ten10 - 1 && mod(-9223372036854775807LL - 1, -1LL) == 0,
          "INTEGER*8 operands keep 64 bits (-FX=8)");

    struct sigaction act = {0}, old;
    act.sa_handler = on_fpe;
    sigaction(SIGFPE, &act, &old);
    volatile int trapped = 0;
    if (sigsetjmp(fpe_jump, 1) == 0)
        mod(5, 0);
    else
        trapped = 1;
    sigaction(SIGFPE, &old, NULL);
    CHECK(trapped, "MOD(5,0) stops with SIGFPE");
}

static void two_argument_max_min(void) {
    CHECK(max(-3, 2) == 2 && min(-3, 2) == -3 && smax(-1, -2) == -1 && smin(-1, -2) == -2,
          "MAX0, MIN0");
    dbl_long big = 1LL << 40;
    CHECK(max(big, 3) == big && min(-big, 3) == -big, "INTEGER*8 MAX0, MIN0 (-FX=8)");
    CHECK(fmaxi(16777217L, 0) == 16777216.0 && fmini(-16777217L, 0) == -16777216.0,
          "AMAX0, AMIN0 are REAL*4");
    CHECK(fmaxs(3, -4) == 3 && fmins(3, -4) == -4, "INTEGER*2 AMAX0, AMIN0");
    CHECK(maxfi(2.7, -3.9) == 2 && minfi(2.7, -3.9) == -3, "MAX1, MIN1 truncate");
    CHECK(maxfs(2.7, -3.9) == 2 && minfs(2.7, -3.9) == -3, "INTEGER*2 MAX1, MIN1");
}

static void variable_argument_max_min(void) {
    CHECK_LONG(vmax(1, 5, 3, IEND), 5, "vmax");
    CHECK_LONG(vmin(4, 2, 8, -1, 6, IEND), -1, "vmin");
    /* An item equal to IEND's first half is an item when the second half does not follow. */
    CHECK_LONG(vmin(4, 2, -2147483647L - 1, 6, IEND), -2147483647L - 1, "vmin with LONG_MIN");
    CHECK_LONG(vmin(4, 2, 6, -2147483647L - 1, IEND), -2147483647L - 1, "LONG_MIN last");
    CHECK_LONG(vmax(-2147483647L - 1, -2147483647L - 1, -2147483647L - 1, IEND), -2147483647L - 1,
               "a list of LONG_MIN only");
    CHECK(vfmax(1.5, -2.0, 7.25, 0.0, FEND) == 7.25, "vfmax");
    CHECK(vfmin(1.5f, -2.0f, 7.25f, FEND) == -2.0, "vfmin of REAL*4 items");
    CHECK(vfmax(1.0, NAN, 2.0, FEND) == 2.0 && vfmin(NAN, 3.0, 2.0, FEND) == 2.0,
          "a NaN item is ignored, as in fmax");
    CHECK(vfmaxi(16777217L, 1, 2, IEND) == 16777216.0 && vfmini(5, 6, -7, IEND) == -7,
          "AMAX0, AMIN0 of more items");
    CHECK(vmaxfi(1.5, 2.9, -8.5, FEND) == 2 && vminfi(1.5, 2.9, -8.5, FEND) == -8,
          "MAX1, MIN1 of more items");
    short a = -32768, b = 32767, c = -1;
    CHECK(vsmax(a, c, b, SEND) == 32767 && vsmin(b, c, a, SEND) == -32768, "INTEGER*2 items");
    CHECK(vfmaxs(a, c, b, SEND) == 32767 && vfmins(b, c, a, SEND) == -32768, "vfmaxs, vfmins");
    CHECK(vmaxfs(1.5, 2.5, 3.5, FEND) == 3 && vminfs(1.5, 2.5, -3.5, FEND) == -3, "vmaxfs, vminfs");
}

static void passed_as_arguments(void) {
    float x = 0.7f, y = -2.0f;
    double d = 0.7, e = -2.0;
    CHECK(sinf_(&x) == (double)sinf(0.7f) && sin_(&d) == sin(0.7), "SIN and DSIN passed");
    CHECK(atan2f_(&x, &y) == (double)atan2f(0.7f, -2.0f), "ATAN2 passed computes in float");
    CHECK(signf_(&x, &y) == -0.7f && sign_(&d, &e) == -0.7 && posdiff_(&x, &y) == 2.7f,
          "SIGN, DIM passed");
    CHECK(truncf_(&y) == -2 && fnint_(&e) == -2 && dprodf_(&x, &x) == dprod(0.7f, 0.7f),
          "AINT, DNINT, DPROD passed");
    Int_4 i = -7, j = 3;
    short i2 = -7, j2 = 3;
    CHECK(labs_(&i) == 7 && mod_(&i, &j) == -1 && isign_(&j, &i) == -3 && iposdif_(&j, &i) == 10,
          "INTEGER*4 specifics passed");
    CHECK(sabs_(&i2) == 7 && smod_(&i2, &j2) == -1 && ssign_(&j2, &i2) == -3 &&
              sposdif_(&j2, &i2) == 10,
          "INTEGER*2 specifics passed");
    CHECK(nintf_(&x) == 1 && nint_(&e) == -2 && snintf_(&y) == -2 && snint_(&d) == 1,
          "NINT passed");
    longdbl q = 2;
    CHECK(qsqrt_(&q) == sqrtl(2) && qabs(-q) == 2, "REAL*16 functions");
}

int main(void) {
    real_functions();
    integer_functions();
    two_argument_max_min();
    variable_argument_max_min();
    passed_as_arguments();
    return rt_finish();
}
