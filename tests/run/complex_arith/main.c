/* Calls the complex routines of prog.f and prints the real and imaginary parts of their
 * results (%.9g for COMPLEX, %.17g for DOUBLE COMPLEX). The expected output was worked out
 * from FORTRAN's rules (a complex value stored into a real or integer variable keeps its real
 * part, converted; Z**N with an integer N multiplies) and checked against gfortran. */
#include <stdio.h>

typedef struct { float r, i; } c8;
typedef struct { double r, i; } c16;

void cplx(c8 *z, c8 *w, float *x, int *n, c8 *zs, c8 *zd, c8 *zp, c8 *zq, c8 *zn, c8 *zx,
          c8 *zi, float *xr, int *ir, c8 *zpn);
void dcplx(c8 *z, c16 *w, double *d, c16 *zs, c16 *zq, c8 *wz, c16 *zw, double *wd);

static void c8s(const char *name, c8 v) { printf(" %s=(%.9g,%.9g)", name, v.r, v.i); }
static void c16s(const char *name, c16 v) { printf(" %s=(%.17g,%.17g)", name, v.r, v.i); }

static void show_cplx(float zr, float zi, float wr, float wi, float x, int n)
{
    c8 z = {zr, zi}, w = {wr, wi}, zs, zd, zp, zq, zn, zx, zc, zpn;
    float xr;
    int ir;
    cplx(&z, &w, &x, &n, &zs, &zd, &zp, &zq, &zn, &zx, &zc, &xr, &ir, &zpn);
    printf("cplx (%.9g,%.9g) (%.9g,%.9g) %.9g %d:\n ", zr, zi, wr, wi, x, n);
    c8s("sum", zs), c8s("dif", zd), c8s("prd", zp), c8s("quo", zq);
    printf("\n ");
    c8s("neg", zn), c8s("mix", zx), c8s("int", zc), c8s("pow", zpn);
    printf(" real=%.9g int=%d\n", xr, ir);
}

static void show_dcplx(float zr, float zi, double wr, double wi, double d)
{
    c8 z = {zr, zi}, wz;
    c16 w = {wr, wi}, zs, zq, zw;
    double wd;
    dcplx(&z, &w, &d, &zs, &zq, &wz, &zw, &wd);
    printf("dcplx (%.9g,%.9g) (%.17g,%.17g) %.17g:\n ", zr, zi, wr, wi, d);
    c16s("sum", zs), c16s("quo", zq), c8s("narrow", wz), c16s("wide", zw);
    printf(" real=%.17g\n", wd);
}

int main(void)
{
    show_cplx(1.0f, 2.0f, 3.0f, -4.0f, 0.5f, 3);
    show_cplx(-2.5f, 0.1f, 0.3f, 0.7f, -3.0f, -2);
    show_cplx(0.0f, 1.0f, 1.0f, 0.0f, 2.0f, 0);
    show_dcplx(1.0f, 0.1f, 2.0, -1.0 / 3.0, 3.0);
    show_dcplx(-0.5f, 4.0f, 1e10, 1e-10, -0.25);
    return 0;
}
