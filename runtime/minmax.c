/* runtime/minmax.c - MAX and MIN of two arguments: MAX0, AMAX0, MAX1 and the MIN forms, for
 * INTEGER*4, INTEGER*8 and INTEGER*2. The real forms ignore a NaN argument, as C's fmax does. */
#include "kvrt.h"

#include <math.h>

/* The names are macros choosing the INTEGER*8 forms, hence the parentheses. */
Int_4(max)(Int_4 a, Int_4 b) { return a > b ? a : b; }
Int_4(min)(Int_4 a, Int_4 b) { return a < b ? a : b; }
dbl_long kv_max8(dbl_long a, dbl_long b) { return a > b ? a : b; }
dbl_long kv_min8(dbl_long a, dbl_long b) { return a < b ? a : b; }
short smax(short a, short b) { return a > b ? a : b; }
short smin(short a, short b) { return a < b ? a : b; }

/* AMAX0, AMIN0: a REAL*4 result, so the integer is rounded to float. */
double fmaxi(Int_4 a, Int_4 b) { return (float)max(a, b); }
double fmini(Int_4 a, Int_4 b) { return (float)min(a, b); }
double fmaxs(short a, short b) { return (float)smax(a, b); }
double fmins(short a, short b) { return (float)smin(a, b); }

/* MAX1, MIN1: the real result truncated toward zero. */
Int_4 maxfi(double a, double b) { return (Int_4)fmax(a, b); }
Int_4 minfi(double a, double b) { return (Int_4)fmin(a, b); }
short maxfs(double a, double b) { return (short)fmax(a, b); }
short minfs(double a, double b) { return (short)fmin(a, b); }
