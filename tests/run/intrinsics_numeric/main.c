/* Calls the translated routines of prog.f and prints what they stored. The expected output
 * comes from the same main.c linked with prog.f built by gfortran (the case holds
 * gfortran_main): INTEGER is int and REAL float, the same sizes under both builds. */
#include <stdio.h>

/* Each routine takes every argument by address, inputs first and results after them, so the C side
   passes pointers to locals and reads the results back from them once the call returns. */
void ints(int *i, int *j, int *k, int *r1, int *r2, int *r3, int *r4, int *r5, int *r6, int *r7,
          int *r8, int *r9);
void rounds(float *x, int *r1, int *r2, int *r3, int *r4, int *r5, int *r6, float *a1, float *a2,
            float *a3, float *a4, double *d1, double *d2);
void signs(float *x, float *y, float *a1, float *a2, float *a3, float *a4, float *a5, float *a6,
           double *d1, double *d2, double *d3);
void maths(float *x, float *a1, float *a2, float *a3, float *a4, float *a5, float *a6, float *a7,
           float *a8, float *a9, float *b1, float *b2, float *b3, float *b4, float *b5);
void dmaths(double *d, double *r1, double *r2, double *r3, double *r4, double *r5, double *r6,
            double *r7, double *r8, double *r9, double *s1, double *s2, double *s3, double *s4,
            double *s5, double *s6);
void convs(int *i, float *x, double *d, float *a1, float *a2, float *a3, float *a4, double *d1,
           double *d2, double *d3, int *r1, int *r2);
void cplxs(float *x, float *y, float *a1, float *a2, float *a3, float *a4, float *a5, float *a6,
           float *a7);

/* Prints the label as given, then each value after a blank, so a label of ":" yields "name: 1 2"
   and a label such as " int" gives an indented line. */
static void show_ints(const char *what, const int *v, int n)
{
    printf("%s", what);
    for (int i = 0; i < n; i++) printf(" %d", v[i]);
    printf("\n");
}

static void show_floats(const char *what, const float *v, int n)
{
    printf("%s", what);
    /* %.6g drops trailing zeros and turns to exponent form once the exponent reaches six, so 2.5
       prints as 2.5 and 1e6 prints as 1e+06. */
    for (int i = 0; i < n; i++) printf(" %.6g", v[i]);
    printf("\n");
}

static void show_doubles(const char *what, const double *v, int n)
{
    printf("%s", what);
    /* Fifteen significant digits print 0.1 as 0.1, where 17 digits would show 0.10000000000000001. */
    for (int i = 0; i < n; i++) printf(" %.15g", v[i]);
    printf("\n");
}

static void run_ints(int i, int j, int k)
{
    int r[9];
    ints(&i, &j, &k, &r[0], &r[1], &r[2], &r[3], &r[4], &r[5], &r[6], &r[7], &r[8]);
    /* i, j and k are printed after the call, so any value that ints stores into an input argument
       shows up in this line. */
    printf("ints(%d,%d,%d)", i, j, k);
    show_ints(":", r, 9);
}

static void run_rounds(float x)
{
    int r[6];
    float a[4];
    double d[2];
    /* Results are grouped by type into r, a and d in prototype order: r[0..5] are r1..r6, a[0..3]
       are a1..a4, and d[0] and d[1] are d1 and d2. */
    rounds(&x, &r[0], &r[1], &r[2], &r[3], &r[4], &r[5], &a[0], &a[1], &a[2], &a[3], &d[0], &d[1]);
    printf("rounds(%g)\n", x);
    show_ints(" int", r, 6);
    show_floats(" real", a, 4);
    show_doubles(" dble", d, 2);
}

static void run_signs(float x, float y)
{
    float a[6];
    double d[3];
    signs(&x, &y, &a[0], &a[1], &a[2], &a[3], &a[4], &a[5], &d[0], &d[1], &d[2]);
    printf("signs(%g,%g)\n", x, y);
    show_floats(" real", a, 6);
    show_doubles(" dble", d, 3);
}

static void run_maths(float x)
{
    float a[14];
    /* a[0..8] receive a1..a9 and a[9..13] receive b1..b5, and all fourteen print on one line. */
    maths(&x, &a[0], &a[1], &a[2], &a[3], &a[4], &a[5], &a[6], &a[7], &a[8], &a[9], &a[10], &a[11],
          &a[12], &a[13]);
    printf("maths(%g)", x);
    show_floats(":", a, 14);
}

static void run_dmaths(double x)
{
    double r[15];
    /* r[0..8] receive r1..r9 and r[9..14] receive s1..s6. */
    dmaths(&x, &r[0], &r[1], &r[2], &r[3], &r[4], &r[5], &r[6], &r[7], &r[8], &r[9], &r[10], &r[11],
           &r[12], &r[13], &r[14]);
    printf("dmaths(%g)", x);
    show_doubles(":", r, 15);
}

static void run_convs(int i, float x, double d)
{
    float a[4];
    double e[3];
    int r[2];
    convs(&i, &x, &d, &a[0], &a[1], &a[2], &a[3], &e[0], &e[1], &e[2], &r[0], &r[1]);
    printf("convs(%d,%g,%g)\n", i, x, d);
    show_floats(" real", a, 4);
    show_doubles(" dble", e, 3);
    show_ints(" int", r, 2);
}

static void run_cplxs(float x, float y)
{
    float a[7];
    cplxs(&x, &y, &a[0], &a[1], &a[2], &a[3], &a[4], &a[5], &a[6]);
    printf("cplxs(%g,%g)", x, y);
    show_floats(":", a, 7);
}

int main(void)
{
    run_ints(7, 3, -4);
    run_ints(-7, 2, 0);
    run_ints(0, -5, 12);
    /* 2.5 and -2.5 lie halfway between integers, where rounding rules part: to nearest away from
       zero gives 3 and -3, while truncation gives 2 and -2. 0.4999 sits just below the halfway
       point, and 3.7 rounds and truncates to different integers. */
    run_rounds(2.5f);
    run_rounds(-2.5f);
    run_rounds(0.4999f);
    run_rounds(3.7f);
    run_signs(3.5f, 2.0f);
    run_signs(-1.25f, -0.5f);
    run_maths(0.5f);
    run_maths(1.75f);
    run_dmaths(0.5);
    run_dmaths(3.25);
    run_convs(7, 2.5f, -1.75);
    run_convs(-3, -0.1f, 1e6);
    run_cplxs(3.0f, 4.0f);
    run_cplxs(-1.0f, 0.5f);
    return 0;
}
