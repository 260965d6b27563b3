/* Calls the translated routine of prog.f and prints what it stored. The expected output comes
 * from the same main.c linked with prog.f built by gfortran (the case holds gfortran_main):
 * INTEGER and LOGICAL are int, the same size under both builds. */
#include <stdio.h>

void bits(int *i, int *j, int *n, int *r1, int *r2, int *r3, int *r4, int *r5, int *r6, int *r7,
          int *r8, int *r9, int *s1, int *s2, int *s3, int *s4, int *l1, int *l2);

static void run(int i, int j, int n)
{
    int r[15];
    bits(&i, &j, &n, &r[0], &r[1], &r[2], &r[3], &r[4], &r[5], &r[6], &r[7], &r[8], &r[9], &r[10],
         &r[11], &r[12], &r[13], &r[14]);
    r[13] = r[13] != 0;
    r[14] = r[14] != 0;
    printf("bits(%d,%d,%d):", i, j, n);
    for (int k = 0; k < 15; k++) printf(" %d", r[k]);
    printf("\n");
}

int main(void)
{
    run(12, 10, 2);
    run(-8, 5, 1);
    run(-1, -2, 4);
    run(0x12345678, 0x0F0F, 7);
    run(-2147483647 - 1, 1, 31);
    return 0;
}
