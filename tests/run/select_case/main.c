/* Calls the translated SELECT CASE constructs and prints what they return; the values follow
 * the FORTRAN rules (checked against gfortran). A CHARACTER*200 argument that begins with "A"
 * but holds an "X" in its last position matches no CASE, however long the selector. */
#include <stdio.h>
#include <string.h>
#include <kvrt.h>

long ksel(long *k);
long longc(char *c, int c_L);
long logc(LOGICAL32 *l);
long loopc(long *n);

int main(void)
{
    long k, n;
    char c[201];
    LOGICAL32 l;
    for (k = -2; k <= 12; k++) printf("ksel %ld %ld\n", k, ksel(&k));
    memset(c, ' ', 200);
    c[200] = 0;
    c[0] = 'A';
    printf("longc A %ld\n", longc(c, 200));
    c[199] = 'X';
    printf("longc A...X %ld\n", longc(c, 200));
    c[199] = ' ';
    c[0] = 'C';
    printf("longc C %ld\n", longc(c, 200));
    c[0] = 'D';
    printf("longc D %ld\n", longc(c, 200));
    for (l = 0; l <= 1; l++) printf("logc %ld %ld\n", (long)l, logc(&l));
    for (n = 1; n <= 6; n += 5) printf("loopc %ld %ld\n", n, loopc(&n));
    return 0;
}
