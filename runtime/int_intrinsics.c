/* runtime/int_intrinsics.c - NINT, MOD, ISIGN and IDIM for INTEGER*4, INTEGER*8 and INTEGER*2
 * (and IABS).
 *
 * Results that overflow wrap around, as the machine's integer arithmetic does; MOD(a, 0) is a
 * division by zero and stops the program with SIGFPE, as the machine division would.
 */
#include "kvrt.h"

#include <limits.h>
#include <math.h>
#include <signal.h>

/* A value outside INTEGER*4 gives its most negative value, as the 32-bit conversion does. */
static Int_4 int4_of(long long v) { return v < INT_MIN || v > INT_MAX ? INT_MIN : (Int_4)v; }
Int_4 nint(double x) { return int4_of(llround(x)); }
Int_4 nintf(float x) { return int4_of(llroundf(x)); }
short snint(double x) { return (short)lround(x); }
short snintf(float x) { return (short)lroundf(x); }

static long long remainder_of(long long a, long long b) {
    if (b == 0) {
        raise(SIGFPE);
        return 0;
    }
    return b == -1 ? 0 : a % b;
}

/* |a| with the sign of b, in unsigned arithmetic so that |most negative| wraps. */
static unsigned long long signed_magnitude(long long a, long long b) {
    unsigned long long m = a < 0 ? 0ULL - (unsigned long long)a : (unsigned long long)a;
    return b < 0 ? 0ULL - m : m;
}

static unsigned long long positive_difference(long long a, long long b) {
    return a > b ? (unsigned long long)a - (unsigned long long)b : 0;
}

/* The names are macros choosing the INTEGER*8 forms, hence the parentheses. */
Int_4(mod)(Int_4 a, Int_4 b) { return (Int_4)remainder_of(a, b); }
Int_4(isign)(Int_4 a, Int_4 b) { return (Int_4)(unsigned long)signed_magnitude(a, b); }
Int_4(iposdif)(Int_4 a, Int_4 b) { return (Int_4)(unsigned long)positive_difference(a, b); }
dbl_long kv_mod8(dbl_long a, dbl_long b) { return remainder_of(a, b); }
dbl_long kv_isign8(dbl_long a, dbl_long b) { return (dbl_long)signed_magnitude(a, b); }
dbl_long kv_iposdif8(dbl_long a, dbl_long b) { return (dbl_long)positive_difference(a, b); }
short smod(short a, short b) { return (short)remainder_of(a, b); }
short ssign(short a, short b) { return (short)(unsigned short)signed_magnitude(a, b); }
short sposdif(short a, short b) { return (short)(unsigned short)positive_difference(a, b); }
short sabs(short a) { return (short)(unsigned short)signed_magnitude(a, 0); }
