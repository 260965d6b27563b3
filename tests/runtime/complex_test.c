/* tests/runtime/complex_test.c - COMPLEX*8 and COMPLEX*16 arithmetic, conversions, powers and
 * intrinsic functions. Exact bit patterns are gfortran's results for the same operands. */
#include <complx.h>
#include <kvrt.h>
#include <math.h>

#include "rt_check.h"

/* z is evaluated once into z_. Each part's bit pattern is checked on its own, so a failure names
   the part that differs. */
#define CHECK_CF_BITS(z, re, im, what)                                                             \
    do {                                                                                           \
        complexf z_ = (z);                                                                         \
        CHECK_FLOAT_BITS(z_.r, re, what " (real part)");                                           \
        CHECK_FLOAT_BITS(z_.i, im, what " (imaginary part)");                                      \
    } while (0)

static void single_precision_arithmetic(void) {
    /* The parts are passed as doubles, and ftocf rounds each one to float. */
    complexf z = ftocf(1.1, 2.3), w = ftocf(0.7, -0.3);
    CHECK_CF_BITS(cfdiv(z, w), 0x3E0D3DCA, 0x405611A8, "(1.1,2.3)/(0.7,-0.3)");
    CHECK_CF_BITS(cfmul(z, w), 0x3FBAE148, 0x3FA3D709, "(1.1,2.3)*(0.7,-0.3)");
    CHECK_CF_BITS(cfpowf(z, (double)3), 0xC181020C, 0xC0745A1C, "(1.1,2.3)**3");
    CHECK_CF_BITS(cfpowf(z, (double)5), 0x42AA39F0, 0xC2840A4E, "(1.1,2.3)**5");
    /* A negative integral power. The expected bits are the reciprocal of the cube. */
    CHECK_CF_BITS(cfpowf(z, (double)-3), 0xBD708477, 0x3C63C7B8, "(1.1,2.3)**-3");
    CHECK_CF_BITS(cfpowf(z, (double)0), 0x3F800000, 0, "Z**0");
    complexf s = cfadd(z, cfneg(w)), d = cfsub(z, w);
    /* z + (-w) must equal z - w. z differs from conjg(z) because its imaginary part 2.3 is
       nonzero. */
    CHECK(cfeq(s, d) && !cfeq(z, w) && !cfeq(z, conjg(z)), "cfadd, cfsub, cfneg, cfeq");
    /* The sum is rounded to float at once: 1 + 2**-30 is 1 in float. */
    complexf one = cfadd(ftocf(1.0, 0.0), ftocf(ldexp(1.0, -30), 0.0));
    CHECK(one.r == 1.0f, "COMPLEX*8 sums are rounded to float");
}

static void double_precision_arithmetic(void) {
    complex z = ftoc(1e300, 1e300), w = ftoc(2e300, 2e300);
    /* 1e300 * 2e300 would overflow a double. An exact 0.5 can only come from a division that
       scales its operands first. */
    complex q = cdiv(z, w);
    CHECK(q.r == 0.5 && q.i == 0, "division scaled so that no product overflows");
    /* 1/(1e-300 + 1e-300i) = (1 - i)/2e-300, which gives 5e299 for the real part and -5e299 for
       the imaginary part. */
    q = cdiv(ftoc(1, 0), ftoc(1e-300, 1e-300));
    CHECK_NEAR(q.r, 5e299, 1e-15, "division by a tiny divisor (real part)");
    CHECK_NEAR(q.i, -5e299, 1e-15, "division by a tiny divisor (imaginary part)");
    /* (1+2i)(3+4i) = 3 + 4i + 6i + 8i² = -5 + 10i, exact in double. */
    complex m = cmul(ftoc(1, 2), ftoc(3, 4));
    CHECK(m.r == -5 && m.i == 10, "cmul");
    CHECK(ceq(cadd(m, cneg(m)), ftoc(0, 0)) && !ceq(m, dconjg(m)), "cadd, cneg, ceq");
    /* i**-3 = 1/(i³) = 1/(-i) = i. Both parts must come out exact. */
    complex p = cpowf(ftoc(0, 1), -3.0);
    CHECK(p.r == 0 && p.i == 1, "i**-3 = i");
    /* With exponent 0.5 the power is taken in general form. Only the real part, sqrt(2), is
       checked. */
    p = cpowf(ftoc(2, 0), 0.5);
    CHECK_NEAR(p.r, sqrt(2), 1e-15, "a non-integral real power");
}

static void conversions(void) {
    complexf z = ftocf(1.0 / 3, -2.0 / 3);
    CHECK(z.r == (float)(1.0 / 3) && z.i == (float)(-2.0 / 3), "ftocf rounds each part");
    /* 16777217 is 2**24 + 1 and has no float representation. It rounds to 16777216. */
    z = itocf(16777217L, -3L);
    CHECK(z.r == 16777216.0f && z.i == -3, "itocf rounds to float");
    z = sitocf(-7, 0);
    CHECK(z.r == -7 && z.i == 0, "sitocf");
    CHECK(cftof(ftocf(2.5, 9)) == 2.5 && aimag(ftocf(2.5, 9)) == 9, "real and imaginary parts");
    /* -2.7 becomes -2, not -3. */
    CHECK_LONG(cftoi(ftocf(-2.7, 1)), -2, "INT of COMPLEX truncates toward zero");
    CHECK_LONG(cftosi(ftocf(3.9, 1)), 3, "INTEGER*2 of COMPLEX");
    complex w = cftoc(ftocf(0.1, 0.2));
    /* Widening is exact: each double part equals the float value it came from. */
    CHECK(w.r == (double)0.1f && w.i == (double)0.2f, "cftoc widens exactly");
    complexf n = ctocf(ftoc(0.1, 0.2));
    CHECK(n.r == 0.1f && n.i == 0.2f, "ctocf narrows");
    CHECK(ctof(itodc(5, 6)) == 5 && dimag(sitodc(5, 6)) == 6, "itodc, sitodc, ctof, dimag");
    CHECK_LONG(ctoi(ftoc(-9.99, 0)), -9, "ctoi");
    CHECK_LONG(ctosi(ftoc(9.99, 0)), 9, "ctosi");
    CHECK(cftold(ftocf(0.5, 0)) == 0.5L && ctold(ftoc(0.25, 0)) == 0.25L, "to REAL*16");
}

static void intrinsic_functions(void) {
    static const double pi = 3.14159265358979323846;
    static const struct {
        const char *what;
        complexf (*f8)(complexf);
        complex (*f16)(complex);
        double re, im, want_re, want_im;
    } cases[] = {
        {"SQRT(-4)", cfsqrt, csqrt, -4, 0, 0, 2},
        {"SQRT(3,4)", cfsqrt, csqrt, 3, 4, 2, 1},
        {"EXP(0,pi)", cfexp, cexp, 0, pi, -1, 0},
        {"LOG(-1)", cflog, clog, -1, 0, 0, pi},
        {"LOG(0,1)", cflog, clog, 0, 1, 0, pi / 2},
        {"SIN(pi/2,0)", cfsin, csin, pi / 2, 0, 1, 0},
        {"SIN(0,1)", cfsin, csin, 0, 1, 0, 1.1752011936438014},
        {"COS(0,1)", cfcos, ccos, 0, 1, 1.5430806348152437, 0},
    };
    for (size_t k = 0; k < RT_COUNT(cases); k++) {
        complexf a = cases[k].f8(ftocf(cases[k].re, cases[k].im));
        complex b = cases[k].f16(ftoc(cases[k].re, cases[k].im));
        CHECK(rt_near(a.r, cases[k].want_re, 1e-6) && rt_near(a.i, cases[k].want_im, 1e-6),
              "COMPLEX*8 %s = (%g,%g)", cases[k].what, a.r, a.i);
        CHECK(rt_near(b.r, cases[k].want_re, 1e-14) && rt_near(b.i, cases[k].want_im, 1e-14),
              "COMPLEX*16 %s = (%.17g,%.17g)", cases[k].what, b.r, b.i);
    }
    /* The squares of 3e300 and 4e300 overflow a double, so 5e300 requires a scaled modulus. */
    CHECK(cfabs(ftocf(3, 4)) == 5 && cabs(ftoc(3e300, 4e300)) == 5e300, "ABS without overflow");
    CHECK_FLOAT_BITS((float)cfabs(ftocf(1.1, 2.3)), 0x40232B2B, "ABS((1.1,2.3))");
    complexf p = cfpow(ftocf(0, 1), ftocf(2, 0));
    CHECK(rt_near(p.r, -1, 1e-6) && rt_near(p.i, 0, 1e-6), "i**(2,0)");
    /* i**i = exp(i·log i) = exp(i·iπ/2) = exp(-π/2), a real number. */
    complex q = cpow(ftoc(0, 1), ftoc(0, 1));
    CHECK_NEAR(q.r, exp(-pi / 2), 1e-15, "i**i");
}

static void passed_as_arguments(void) {
    complexf z = ftocf(-4, 0);
    complex w = ftoc(0, 2);
    /* The trailing-underscore forms take their operand by address. */
    CHECK(cfabs_(&z) == 4 && aimag_(&z) == 0 && conjg_(&z).r == -4, "COMPLEX*8 by address");
    CHECK(cfsqrt_(&z).i == 2 && cabs_(&w) == 2 && dimag_(&w) == 2 && dconjg_(&w).i == -2,
          "COMPLEX functions by address");
}

int main(void) {
    single_precision_arithmetic();
    double_precision_arithmetic();
    conversions();
    intrinsic_functions();
    passed_as_arguments();
    return rt_finish();
}
