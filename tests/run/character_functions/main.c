/* Calls the translated routine T of prog.f and prints what it stored. The expected output
 * comes from the same main.c linked with prog.f built by gfortran (the case holds
 * gfortran_main): INTEGER and LOGICAL are int, the same size under both builds. */
#include <stdio.h>

void t(int *r1, int *r2, int *r3, int *r4, int *r5, int *l1, int *l2, int *l3);

int main(void)
{
    int r[8];
    t(&r[0], &r[1], &r[2], &r[3], &r[4], &r[5], &r[6], &r[7]);
    for (int i = 5; i < 8; i++) r[i] = r[i] != 0;
    for (int i = 0; i < 8; i++) printf("%d\n", r[i]);
    return 0;
}
