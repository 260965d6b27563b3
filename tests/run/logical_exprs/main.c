/* Calls the LOGICAL routine of prog.f and prints its results as T and F. The expected output
 * was worked out from FORTRAN's rules (.NOT. binds tighter than .AND., which binds tighter
 * than .OR., then .EQV. and .NEQV.; comparisons of mixed types compare in the wider type) and
 * checked against gfortran. */
#include <stdio.h>

void logs(int *a, int *b, int *i, int *j, float *x, double *d, int *l1, int *l2, int *l3,
          int *l4, int *l5, int *l6, int *l7, int *l8, char *s1, short *s2);

static char tf(int v) { return v ? 'T' : 'F'; }

static void show(int a, int b, int i, int j, float x, double d)
{
    int l1, l2, l3, l4, l5, l6, l7, l8;
    char s1;
    short s2;
    logs(&a, &b, &i, &j, &x, &d, &l1, &l2, &l3, &l4, &l5, &l6, &l7, &l8, &s1, &s2);
    printf("logs %c %c %d %d %.9g %.17g: %c%c%c%c%c %c%c%c %c%c\n", tf(a), tf(b), i, j, x, d,
           tf(l1), tf(l2), tf(l3), tf(l4), tf(l5), tf(l6), tf(l7), tf(l8), tf(s1), tf(s2));
}

int main(void)
{
    show(1, 1, 1, 2, 1.5f, 1.5);
    show(1, 0, 2, 3, 0.1f, 0.1);
    show(0, 1, 3, 1, 2.0f, 2.0);
    show(0, 0, -1, 0, 1.25f, 1.0);
    return 0;
}
