/* Calls the translated loops and prints their counts; the expected values follow FORTRAN 77's
 * iteration count MAX(INT((limit - start + step) / step), 0) (checked against gfortran). */
#include <stdio.h>
#include <kvrt.h>

void up(long *n, long *ilast);
void down(long *n, long *ilast);
void zero(long *n, long *ilast);
void reals(long *n1, float *x1, long *n2, long *n3);
void shared(long *n, long *m);
void ifend(long *n);
void steps(long *k, long *n, long *isum);
void whiles(long *n);
void named(long *n);

int main(void)
{
    long n, i, n2, n3, k;
    float x;
    up(&n, &i);
    printf("up %ld %ld\n", n, i);
    down(&n, &i);
    printf("down %ld %ld\n", n, i);
    zero(&n, &i);
    printf("zero %ld %ld\n", n, i);
    reals(&n, &x, &n2, &n3);
    printf("reals %ld %.2f %ld %ld\n", n, x, n2, n3);
    shared(&n, &i);
    printf("shared %ld %ld\n", n, i);
    ifend(&n);
    printf("ifend %ld\n", n);
    for (k = 3; k >= -1; k -= 4) {
        steps(&k, &n, &i);
        printf("steps %ld %ld %ld\n", k, n, i);
    }
    whiles(&n);
    printf("while %ld\n", n);
    named(&n);
    printf("named %ld\n", n);
    return 0;
}
