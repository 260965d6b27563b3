/* Routines outside the run, called by the translated T of prog.f, which returns what it
 * computed. The expected output comes from the same main.c linked with prog.f built by gfortran
 * (the case holds gfortran_main): INTEGER is int, the same size under both builds. */
#include <stdarg.h>
#include <stdio.h>

void t(int *r1, int *r2, int *r3, int *r4, int *r5);

void pladd(int *a, int *b, int *c) { *c = *a + *b; }

void plsum(int *a, int *n, int *s)
{
    *s = 0;
    for (int i = 0; i < *n; i++) *s += a[i];
}

/* Called with one argument or two: the second, when given, is added. */
void plvary(int *r, int *k)
{
    static int calls;
    *r = ++calls == 1 ? 10 : 10 + *k;
}

void pltwice(int *n) { *n *= 2; }

int main(void)
{
    int r[5];
    t(&r[0], &r[1], &r[2], &r[3], &r[4]);
    for (int i = 0; i < 5; i++) printf("%d\n", r[i]);
    return 0;
}
