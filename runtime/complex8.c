/* runtime/complex8.c - COMPLEX*8: arithmetic, conversions and intrinsic functions (cf names). */
#include "cmplx_template.h"

/* Expands the template for COMPLEX*8, so that its powers and functions are computed in float
   through the C library's f-suffixed complex built-ins. */
KV_CMPLX_MATH(cf, complexf, float, f)

complexf itocf(Int_4 re, Int_4 im) { return (complexf){(float)re, (float)im}; }
complexf sitocf(short re, short im) { return (complexf){re, im}; }
complexf ctocf(complex z) { return (complexf){(float)z.r, (float)z.i}; }
Int_4 cftoi(complexf z) { return (Int_4)z.r; }
short cftosi(complexf z) { return (short)z.r; }
longdbl cftold(complexf z) { return z.r; }
