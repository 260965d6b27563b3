/* runtime/passed_intrinsics.c - intrinsic functions passed as actual arguments (names ending
 * in _): each takes its arguments by address and calls the specific function.
 *
 * A REAL*4 specific computes in float and returns its value as double, as REAL functions do;
 * INTEGER*2 specifics return their value widened to Int_4.
 */
#include "kvrt.h"

#include <math.h>
#include <stdlib.h>

/* One-argument wrapper: the function reads the value at its pointer and returns the specific's
   result, converted to rtype by the return. The float rows therefore compute in float and widen
   only at the end: fabsf_ with *x = -2.5f calls fabsf, which gives 2.5f, and returns 2.5 as
   double. The pointer must address a readable value of atype. */
#define KV_PASS1(name, rtype, atype, fn)                                                           \
    rtype name(atype *x) { return fn(*x); }
/* Two-argument wrapper: *x becomes the first argument and *y the second, so the order of the
   addresses is the order of the specific's parameters. fmod_ with 7.0 and 2.0 returns fmod(7.0,
   2.0) = 1.0, and swapping them gives 2.0. Each pointer is read exactly once. */
#define KV_PASS2(name, rtype, atype, fn)                                                           \
    rtype name(atype *x, atype *y) { return fn(*x, *y); }
/* Three-argument wrapper, used only by the bit-field rows below (ishftc_, ibits_ and their short
   forms); the three values are read in order and passed on unchanged. */
#define KV_PASS3(name, rtype, atype, fn)                                                           \
    rtype name(atype *x, atype *y, atype *z) { return fn(*x, *y, *z); }

/* Each row pairs a float form with a double form: the argument type picks which specific runs, and
   both return double. fnintf_ with *x = 2.5f gives roundf(2.5f) = 3.0f, returned as 3.0. dprodf_
   with 2.5f and 3.0f multiplies in double inside dprodf and returns 7.5. The later groups follow
   the same pattern: Int_4 results, short arguments with results widened to Int_4 on return, long
   double kept whole, and complex values returned by value, with their absolute values and
   imaginary parts as double. */
KV_PASS1(truncf_, double, float, truncf)
KV_PASS1(trunc_, double, double, trunc)
KV_PASS1(fnintf_, double, float, fnintf)
KV_PASS1(fnint_, double, double, fnint)
KV_PASS1(fabsf_, double, float, fabsf)
KV_PASS1(fabs_, double, double, fabs)
KV_PASS2(fmodf_, double, float, fmodf)
KV_PASS2(fmod_, double, double, fmod)
KV_PASS2(signf_, double, float, signf)
KV_PASS2(sign_, double, double, sign)
KV_PASS2(posdiff_, double, float, posdiff)
KV_PASS2(posdif_, double, double, posdif)
KV_PASS2(dprodf_, double, float, dprodf)
KV_PASS1(sqrtf_, double, float, sqrtf)
KV_PASS1(sqrt_, double, double, sqrt)
KV_PASS1(expf_, double, float, expf)
KV_PASS1(exp_, double, double, exp)
KV_PASS1(logf_, double, float, logf)
KV_PASS1(log_, double, double, log)
KV_PASS1(log10f_, double, float, log10f)
KV_PASS1(log10_, double, double, log10)
KV_PASS1(sinf_, double, float, sinf)
KV_PASS1(sin_, double, double, sin)
KV_PASS1(cosf_, double, float, cosf)
KV_PASS1(cos_, double, double, cos)
KV_PASS1(tanf_, double, float, tanf)
KV_PASS1(tan_, double, double, tan)
KV_PASS1(asinf_, double, float, asinf)
KV_PASS1(asin_, double, double, asin)
KV_PASS1(acosf_, double, float, acosf)
KV_PASS1(acos_, double, double, acos)
KV_PASS1(atanf_, double, float, atanf)
KV_PASS1(atan_, double, double, atan)
KV_PASS1(sinhf_, double, float, sinhf)
KV_PASS1(sinh_, double, double, sinh)
KV_PASS1(coshf_, double, float, coshf)
KV_PASS1(cosh_, double, double, cosh)
KV_PASS1(tanhf_, double, float, tanhf)
KV_PASS1(tanh_, double, double, tanh)
KV_PASS2(atan2f_, double, float, atan2f)
KV_PASS2(atan2_, double, double, atan2)

KV_PASS1(nintf_, Int_4, float, nintf)
KV_PASS1(nint_, Int_4, double, nint)
KV_PASS1(labs_, Int_4, Int_4, labs)
KV_PASS2(mod_, Int_4, Int_4, mod)
KV_PASS2(isign_, Int_4, Int_4, isign)
KV_PASS2(iposdif_, Int_4, Int_4, iposdif)

KV_PASS1(snintf_, Int_4, float, snintf)
KV_PASS1(snint_, Int_4, double, snint)
KV_PASS1(sabs_, Int_4, short, sabs)
KV_PASS2(smod_, Int_4, short, smod)
KV_PASS2(ssign_, Int_4, short, ssign)
KV_PASS2(sposdif_, Int_4, short, sposdif)

KV_PASS2(ishft_, Int_4, Int_4, ishft)
KV_PASS3(ishftc_, Int_4, Int_4, ishftc)
KV_PASS3(ibits_, Int_4, Int_4, ibits)
KV_PASS2(ibset_, Int_4, Int_4, ibset)
KV_PASS2(ibclr_, Int_4, Int_4, ibclr)
KV_PASS2(btest_, Int_4, Int_4, btest)
KV_PASS2(sshft_, Int_4, short, sshft)
KV_PASS3(sshftc_, Int_4, short, sshftc)
KV_PASS3(sbits_, Int_4, short, sbits)
KV_PASS2(sbset_, Int_4, short, sbset)
KV_PASS2(sbclr_, Int_4, short, sbclr)
KV_PASS2(sbtest_, Int_4, short, sbtest)

KV_PASS1(qabs_, longdbl, longdbl, qabs)
KV_PASS1(qsqrt_, longdbl, longdbl, qsqrt)
KV_PASS1(qexp_, longdbl, longdbl, qexp)
KV_PASS1(qlog_, longdbl, longdbl, qlog)
KV_PASS1(qlog10_, longdbl, longdbl, qlog10)
KV_PASS1(qsin_, longdbl, longdbl, qsin)
KV_PASS1(qcos_, longdbl, longdbl, qcos)
KV_PASS1(qtan_, longdbl, longdbl, qtan)
KV_PASS1(qasin_, longdbl, longdbl, qasin)
KV_PASS1(qacos_, longdbl, longdbl, qacos)
KV_PASS1(qatan_, longdbl, longdbl, qatan)
KV_PASS1(qsinh_, longdbl, longdbl, qsinh)
KV_PASS1(qcosh_, longdbl, longdbl, qcosh)
KV_PASS1(qtanh_, longdbl, longdbl, qtanh)
KV_PASS2(qatan2_, longdbl, longdbl, qatan2)

KV_PASS1(cfabs_, double, complexf, cfabs)
KV_PASS1(cfsqrt_, complexf, complexf, cfsqrt)
KV_PASS1(cfexp_, complexf, complexf, cfexp)
KV_PASS1(cflog_, complexf, complexf, cflog)
KV_PASS1(cfsin_, complexf, complexf, cfsin)
KV_PASS1(cfcos_, complexf, complexf, cfcos)
KV_PASS1(aimag_, double, complexf, aimag)
KV_PASS1(conjg_, complexf, complexf, conjg)
KV_PASS1(cabs_, double, complex, cabs)
KV_PASS1(csqrt_, complex, complex, csqrt)
KV_PASS1(cexp_, complex, complex, cexp)
KV_PASS1(clog_, complex, complex, clog)
KV_PASS1(csin_, complex, complex, csin)
KV_PASS1(ccos_, complex, complex, ccos)
KV_PASS1(dimag_, double, complex, dimag)
KV_PASS1(dconjg_, complex, complex, dconjg)
