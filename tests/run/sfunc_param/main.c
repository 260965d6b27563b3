/* Calls the routine of prog.f and prints its results. The expected output was worked out from
 * FORTRAN's rules (a statement function's value takes the function's type; PARAMETER values
 * are typed like variables, M / 2 divides integers) and checked against gfortran. */
#include <stdio.h>
#include <string.h>

void sfuncs(float *x, int *i, char *c, int c_l, float *r1, float *r2, float *r3, int *i1,
            int *i2, char *s, int s_l);

static void show(float x, int i, const char *c)
{
    float r1, r2, r3;
    int i1, i2;
    char s[10];
    memset(s, '.', sizeof s);
    sfuncs(&x, &i, (char *)c, (int)strlen(c), &r1, &r2, &r3, &i1, &i2, s, (int)sizeof s);
    printf("sfuncs %.9g %d %s: %.9g %.9g %.9g %d %d [%.10s]\n", x, i, c, r1, r2, r3, i1, i2, s);
}

int main(void)
{
    show(1.5f, 2, "ABCDEF");
    show(-0.25f, 3, "UVWXYZ");
    show(10.0f, 1, "QRS");
    return 0;
}
