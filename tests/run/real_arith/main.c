/* Calls the real routines of prog.f and prints their results with enough digits to tell every
 * value apart (%.9g for REAL, %.17g for DOUBLE PRECISION). The expected output was worked out
 * from FORTRAN's rules (conversion to integer truncates toward zero, mixed operands take the
 * wider type, X**N with an integer N multiplies) and checked against gfortran. */
#include <stdio.h>

void reals(float *x, float *y, double *d, double *e, float *xsum, float *xquo, float *xmix,
           double *dsum, double *dquo, double *dmix);
void conv(float *x, double *d, int *i, long long *k, int *ix, int *id, float *xi, double *di,
          float *xd, double *dx, float *xk, int *imix);
void rpows(float *x, float *y, double *d, int *n, float *p1, float *p2, float *p3, float *p4,
           float *p5, double *p6, double *p7, float *p8);

static void show_reals(float x, float y, double d, double e)
{
    float xs, xq, xm;
    double ds, dq, dm;
    reals(&x, &y, &d, &e, &xs, &xq, &xm, &ds, &dq, &dm);
    printf("reals %.9g %.9g %.17g %.17g:\n  %.9g %.9g %.9g\n  %.17g %.17g %.17g\n", x, y, d, e,
           xs, xq, xm, ds, dq, dm);
}

static void show_conv(float x, double d, int i, long long k)
{
    int ix, id, imix;
    float xi, xd, xk;
    double di, dx;
    conv(&x, &d, &i, &k, &ix, &id, &xi, &di, &xd, &dx, &xk, &imix);
    printf("conv %.9g %.17g %d %lld:\n  %d %d %.9g %.17g %.9g %.17g %.9g %d\n", x, d, i, k, ix,
           id, xi, di, xd, dx, xk, imix);
}

static void show_powers(float x, float y, double d, int n)
{
    float p1, p2, p3, p4, p5, p8;
    double p6, p7;
    rpows(&x, &y, &d, &n, &p1, &p2, &p3, &p4, &p5, &p6, &p7, &p8);
    printf("powers %.9g %.9g %.17g %d:\n  %.9g %.9g %.9g %.9g %.9g\n  %.17g %.17g %.9g\n", x, y,
           d, n, p1, p2, p3, p4, p5, p6, p7, p8);
}

int main(void)
{
    show_reals(1.5f, 0.25f, 2.5, 0.1);
    show_reals(10.0f, 3.0f, 1.0, 3.0);
    show_reals(-7.25f, 1e-3f, -1e10, 7.0);
    show_conv(2.75f, -3.99, 7, 123456789012LL);
    show_conv(-2.75f, 1e9, -7, -5LL);
    show_conv(0.5f, 16777217.0, 16777217, 9007199254740993LL);
    show_powers(1.5f, 0.5f, 2.0, 3);
    show_powers(-2.0f, 3.0f, 1.1, -3);
    show_powers(0.1f, 2.5f, 10.0, 0);
    return 0;
}
