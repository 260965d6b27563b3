/* runtime/varminmax.c - MAX and MIN of more than two arguments: the v forms, whose argument
 * lists end with IEND, SEND or FEND. */
#include "kvrt.h"

#include <math.h>
#include <stdarg.h>
#include <stdint.h>

static long long pick(long long acc, long long v, int want_max) {
    return want_max ? (v > acc ? v : acc) : (v < acc ? v : acc);
}

/* INTEGER*4 items up to the pair IEND stands for; a first half followed by anything else is
 * an item, and so is what follows it. */
static long long fold_longs(Int_4 a, Int_4 b, va_list ap, int want_max) {
    long long acc = pick(a, b, want_max);
    Int_4 v = va_arg(ap, Int_4);
    for (;;) {
        if (v == KV_IEND_FIRST) {
            Int_4 w = va_arg(ap, Int_4);
            if (w == KV_IEND_SECOND) return acc;
            acc = pick(acc, v, want_max);
            v = w;
            continue;
        }
        acc = pick(acc, v, want_max);
        v = va_arg(ap, Int_4);
    }
}

/* INTEGER*2 items, promoted to int, up to SEND. */
static long long fold_shorts(int a, int b, va_list ap, int want_max) {
    long long acc = pick(a, b, want_max);
    for (int v; (v = va_arg(ap, int)) != KV_SEND;)
        acc = pick(acc, v, want_max);
    return acc;
}

static int is_fend(double v) {
    static const double fend = FEND;
    uint64_t x, y;
    memcpy(&x, &v, sizeof x);
    memcpy(&y, &fend, sizeof y);
    return x == y;
}

/* REAL items up to FEND; a NaN item is ignored, as fmax ignores it. */
static double fold_doubles(double a, double b, va_list ap, int want_max) {
    double acc = want_max ? fmax(a, b) : fmin(a, b);
    for (double v; !is_fend(v = va_arg(ap, double));)
        acc = want_max ? fmax(acc, v) : fmin(acc, v);
    return acc;
}

/* name(a, b, ...): the fold of the list, converted to vtype (the FORTRAN result) and returned
 * as rtype. */
#define KV_VARFOLD(name, rtype, vtype, atype, fold, want_max)                                      \
    rtype name(atype a, atype b, ...) {                                                            \
        va_list ap;                                                                                \
        va_start(ap, b);                                                                           \
        vtype r = (vtype)fold(a, b, ap, want_max);                                                 \
        va_end(ap);                                                                                \
        return r;                                                                                  \
    }
KV_VARFOLD(vfmax, double, double, double, fold_doubles, 1)
KV_VARFOLD(vfmin, double, double, double, fold_doubles, 0)
KV_VARFOLD(vmax, Int_4, Int_4, Int_4, fold_longs, 1)
KV_VARFOLD(vmin, Int_4, Int_4, Int_4, fold_longs, 0)
KV_VARFOLD(vfmaxi, double, float, Int_4, fold_longs, 1)
KV_VARFOLD(vfmini, double, float, Int_4, fold_longs, 0)
KV_VARFOLD(vmaxfi, Int_4, Int_4, double, fold_doubles, 1)
KV_VARFOLD(vminfi, Int_4, Int_4, double, fold_doubles, 0)
KV_VARFOLD(vsmax, short, short, int, fold_shorts, 1)
KV_VARFOLD(vsmin, short, short, int, fold_shorts, 0)
KV_VARFOLD(vfmaxs, double, float, int, fold_shorts, 1)
KV_VARFOLD(vfmins, double, float, int, fold_shorts, 0)
KV_VARFOLD(vmaxfs, short, short, double, fold_doubles, 1)
KV_VARFOLD(vminfs, short, short, double, fold_doubles, 0)
