/* runtime/complex16.c - COMPLEX*16: arithmetic, conversions and intrinsic functions (c names). */
#include "cmplx_template.h"

KV_CMPLX_MATH(c, complex, double, )

complex itodc(Int_4 re, Int_4 im) { return (complex){re, im}; }
complex sitodc(short re, short im) { return (complex){re, im}; }
Int_4 ctoi(complex z) { return (Int_4)z.r; }
short ctosi(complex z) { return (short)z.r; }
longdbl ctold(complex z) { return z.r; }
