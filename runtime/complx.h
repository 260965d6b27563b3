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

complexf cfadd(complexf a, complexf b);
complexf cfsub(complexf a, complexf b);
complexf cfmul(complexf a, complexf b);
complexf cfdiv(complexf a, complexf b);
complexf cfneg(complexf a);
int cfeq(complexf a, complexf b);

complexf ftocf(double re, double im); /* parts rounded to float */
complexf itocf(Int_4 re, Int_4 im);
complexf sitocf(short re, short im);
complexf ctocf(complex z);
double cftof(complexf z); /* real part */
Int_4 cftoi(complexf z);   /* real part truncated */
short cftosi(complexf z);
longdbl cftold(complexf z);

complexf cfpowf(complexf z, double x);  /* Z**X, X real or integral */
complexf cfpow(complexf z, complexf w); /* Z**W, principal value */
double cfabs(complexf z);
complexf cfsqrt(complexf z);
complexf cfexp(complexf z);
complexf cflog(complexf z);
complexf cfsin(complexf z);
complexf cfcos(complexf z);
double aimag(complexf z);
complexf conjg(complexf z);

/* ---- 3. COMPLEX*16 --------------------------------------------------------------------- */

#define cabs kv_cabs
#define csqrt kv_csqrt
#define cexp kv_cexp
#define clog kv_clog
#define csin kv_csin
#define ccos kv_ccos
#define cpow kv_cpow
#define cpowf kv_cpowf

complex cadd(complex a, complex b);
complex csub(complex a, complex b);
complex cmul(complex a, complex b);
complex cdiv(complex a, complex b);
complex cneg(complex a);
int ceq(complex a, complex b);

complex ftoc(double re, double im);
complex itodc(Int_4 re, Int_4 im);
complex sitodc(short re, short im);
complex cftoc(complexf z);
double ctof(complex z);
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
double dimag(complex z);
complex dconjg(complex z);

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
