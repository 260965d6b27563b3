/* runtime/complx.h - COMPLEX*8 and COMPLEX*16 values, their operations and intrinsics.
 *
 * Included by kvrt.h. The cf names work on COMPLEX*8 (complexf) and compute in float, as
 * FORTRAN does; the c names on COMPLEX*16 (complex). Operands come by value. Division scales
 * by the larger part of the divisor (Smith's method); an integral power is taken by repeated
 * squaring, of the reciprocal for a negative exponent. C99's complex names are gcc built-ins
 * of other types, so this header maps them to the library's own; <complex.h> must never be
 * included with it.
 *
 * Contents: 1 types, 2 COMPLEX*8, 3 COMPLEX*16, 4 intrinsics passed as arguments, 5 items of
 * a list-directed WRITE (the statement's other calls are in kvio.h).
 */
#ifndef KV_COMPLX_H
#define KV_COMPLX_H

#include "kvrt.h"

/* ---- 1. Types (real part first: initialisers are written {re,im}) ---------------------- */

typedef struct {
    float r, i;
} complexf; /* COMPLEX*8 */
typedef struct {
    double r, i;
} complex; /* COMPLEX*16 */

KV_DESCRIPTOR(cmplxfptra, complexf);
KV_DESCRIPTOR(cmplxptra, complex);

/* ---- 2. COMPLEX*8 ---------------------------------------------------------------------- */

/* The arithmetic is inline (the operations and their macro are below the COMPLEX*16 ones). */
complexf itocf(Int_4 re, Int_4 im);
complexf sitocf(short re, short im);
complexf ctocf(complex z);
Int_4 cftoi(complexf z); /* real part truncated */
short cftosi(complexf z);
longdbl cftold(complexf z);

complexf cfpowf(complexf z, double x);  /* Z**X, X real or integral */
complexf cfpow(complexf z, complexf w); /* Z**W, principal value */
float cfabs(complexf z);
complexf cfsqrt(complexf z);
complexf cfexp(complexf z);
complexf cflog(complexf z);
complexf cfsin(complexf z);
complexf cfcos(complexf z);

/* ---- 3. COMPLEX*16 --------------------------------------------------------------------- */

#define cabs kv_cabs
#define csqrt kv_csqrt
#define cexp kv_cexp
#define clog kv_clog
#define csin kv_csin
#define ccos kv_ccos
#define cpow kv_cpow
#define cpowf kv_cpowf

complex itodc(Int_4 re, Int_4 im);
complex sitodc(short re, short im);
Int_4 ctoi(complex z);
short ctosi(complex z);
longdbl ctold(complex z);

complex cpowf(complex z, double x);
complex cpow(complex z, complex w);
double cabs(complex z);
complex csqrt(complex z);
complex cexp(complex z);
complex clog(complex z);
complex csin(complex z);
complex ccos(complex z);

/* The arithmetic, the conversions between the two and to and from their parts, and the parts
 * themselves, for the complex type T of real type R with the name prefix p (cf or c): inline,
 * so that the C compiler sees the operations on the parts. Division scales by the larger part
 * of the divisor (Smith's method), so that no intermediate overflows before the quotient does.
 * A part of a COMPLEX*8 is a float, so that REAL(Z) * 3 is computed in REAL. */
#define KV_CMPLX_OPS(p, T, R)                                                                      \
    static inline T p##add(T a, T b) { return (T){a.r + b.r, a.i + b.i}; }                         \
    static inline T p##sub(T a, T b) { return (T){a.r - b.r, a.i - b.i}; }                         \
    static inline T p##mul(T a, T b) { return (T){a.r * b.r - a.i * b.i, a.r * b.i + a.i * b.r}; } \
    static inline T p##neg(T a) { return (T){-a.r, -a.i}; }                                        \
    static inline int p##eq(T a, T b) { return a.r == b.r && a.i == b.i; }                         \
    static inline T p##div(T a, T b) {                                                             \
        R t, den;                                                                                  \
        if (__builtin_fabs(b.r) >= __builtin_fabs(b.i)) {                                          \
            t = b.i / b.r;                                                                         \
            den = b.r + b.i * t;                                                                   \
            return (T){(a.r + a.i * t) / den, (a.i - a.r * t) / den};                              \
        }                                                                                          \
        t = b.r / b.i;                                                                             \
        den = b.i + b.r * t;                                                                       \
        return (T){(a.r * t + a.i) / den, (a.i * t - a.r) / den};                                  \
    }
KV_CMPLX_OPS(cf, complexf, float)
KV_CMPLX_OPS(c, complex, double)
#undef KV_CMPLX_OPS

static inline complexf ftocf(double re, double im) { return (complexf){(float)re, (float)im}; }
static inline complex ftoc(double re, double im) { return (complex){re, im}; }
static inline complex cftoc(complexf z) { return (complex){z.r, z.i}; }
static inline float cftof(complexf z) { return z.r; } /* real part */
static inline float aimag(complexf z) { return z.i; }
static inline complexf conjg(complexf z) { return (complexf){z.r, -z.i}; }
static inline double ctof(complex z) { return z.r; }
static inline double dimag(complex z) { return z.i; }
static inline complex dconjg(complex z) { return (complex){z.r, -z.i}; }

/* ---- 4. Intrinsics passed as actual arguments ------------------------------------------ */

double cfabs_(complexf *z);
complexf cfsqrt_(complexf *z);
complexf cfexp_(complexf *z);
complexf cflog_(complexf *z);
complexf cfsin_(complexf *z);
complexf cfcos_(complexf *z);
double aimag_(complexf *z);
complexf conjg_(complexf *z);
double cabs_(complex *z);
complex csqrt_(complex *z);
complex cexp_(complex *z);
complex clog_(complex *z);
complex csin_(complex *z);
complex ccos_(complex *z);
double dimag_(complex *z);
complex dconjg_(complex *z);

/* ---- 5. Items of a list-directed WRITE in gfortran's layout ----------------------------- */

void ldwc8(complexf z);
void ldwc16(complex z);

#endif
