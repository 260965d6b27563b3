/* runtime/complex8.c - COMPLEX*8: arithmetic, conversions and intrinsic functions (cf names). */
#include "cmplx_template.h"

KV_CMPLX_ARITH(cf, complexf, float)
KV_CMPLX_MATH(cf, complexf, float, f)

complexf ftocf(double re, double im) { return (complexf){(float)re, (float)im}; }
complexf itocf(Int_4 re, Int_4 im) { return (complexf){(float)re, (float)im}; }
complexf sitocf(short re, short im) { return (complexf){re, im}; }
complexf ctocf(complex z) { return (complexf){(float)z.r, (float)z.i}; }
double cftof(complexf z) { return z.r; }
Int_4 cftoi(complexf z) { return (Int_4)z.r; }
short cftosi(complexf z) { return (short)z.r; }
longdbl cftold(complexf z) { return z.r; }
double aimag(complexf z) { return z.i; }
complexf conjg(complexf z) { return (complexf){z.r, -z.i}; }
