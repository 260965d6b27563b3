/* runtime/quad.c - REAL*16 intrinsic functions (-FX=q), on C's long double. */
#include "kvrt.h"

#include <math.h>

/* Each q function hands its argument to the long double form from math.h, so its range and
   precision are those of the platform's long double, which C allows to be as narrow as double. */
longdbl qabs(longdbl x) { return fabsl(x); }
longdbl qsqrt(longdbl x) { return sqrtl(x); }
longdbl qexp(longdbl x) { return expl(x); }
longdbl qlog(longdbl x) { return logl(x); }
longdbl qlog10(longdbl x) { return log10l(x); }
longdbl qsin(longdbl x) { return sinl(x); }
longdbl qcos(longdbl x) { return cosl(x); }
longdbl qtan(longdbl x) { return tanl(x); }
longdbl qasin(longdbl x) { return asinl(x); }
longdbl qacos(longdbl x) { return acosl(x); }
longdbl qatan(longdbl x) { return atanl(x); }
longdbl qsinh(longdbl x) { return sinhl(x); }
longdbl qcosh(longdbl x) { return coshl(x); }
longdbl qtanh(longdbl x) { return tanhl(x); }
/* y comes first, as in atan2l. */
longdbl qatan2(longdbl y, longdbl x) { return atan2l(y, x); }
