/* runtime/cmplx_template.h - the COMPLEX functions written once for COMPLEX*8 and COMPLEX*16.
 *
 * KV_CMPLX_MATH(p, T, R, sfx) defines the intrinsic functions and the powers for the complex
 * type T of real type R, with the name prefix p (cf or c), on top of the C library's complex
 * functions of suffix sfx (f or none); the arithmetic itself is inline, in complx.h. Every
 * operation is computed in R, as FORTRAN computes it in the precision of its operands.
 */
#ifndef KV_CMPLX_TEMPLATE_H
#define KV_CMPLX_TEMPLATE_H

#include "kvrt.h"

#include <math.h>

/* The functions of one complex type, and the conversions to and from C's complex types. */
#define KV_CMPLX_MATH(p, T, R, sfx)                                                                \
    /* z**n by repeated squaring of z, or of 1/z when n < 0. */                                    \
    static T p##_ipow(T z, Int_4 n) {                                                              \
        unsigned long u = n < 0 ? 0UL - (unsigned long)n : (unsigned long)n;                       \
        T y = {1, 0};                                                                              \
        if (n < 0) z = p##div(y, z);                                                               \
        if (u & 1) y = z;                                                                          \
        while (u >>= 1) {                                                                          \
            z = p##mul(z, z);                                                                      \
            if (u & 1) y = p##mul(y, z);                                                           \
        }                                                                                          \
        return y;                                                                                  \
    }                                                                                              \
    static _Complex R p##_to_c(T z) { return __builtin_complex(z.r, z.i); }                        \
    static T p##_from_c(_Complex R z) { return (T){__real__ z, __imag__ z}; }                      \
    R p##abs(T z) { return hypot##sfx(z.r, z.i); }                                                 \
    T p##sqrt(T z) { return p##_from_c(__builtin_csqrt##sfx(p##_to_c(z))); }                       \
    T p##exp(T z) { return p##_from_c(__builtin_cexp##sfx(p##_to_c(z))); }                         \
    T p##log(T z) { return p##_from_c(__builtin_clog##sfx(p##_to_c(z))); }                         \
    T p##sin(T z) { return p##_from_c(__builtin_csin##sfx(p##_to_c(z))); }                         \
    T p##cos(T z) { return p##_from_c(__builtin_ccos##sfx(p##_to_c(z))); }                         \
    T p##pow(T z, T w) { return p##_from_c(__builtin_cpow##sfx(p##_to_c(z), p##_to_c(w))); }       \
    /* An integral exponent is taken as an integer power, any other through cpow. */               \
    T p##powf(T z, double x) {                                                                     \
        if (x == trunc(x) && fabs(x) <= 2147483647.0) return p##_ipow(z, (Int_4)x);                \
        return p##pow(z, (T){(R)x, 0});                                                            \
    }

#endif
