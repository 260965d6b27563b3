/* Calls the routine of prog.f twice and prints the tables it copies out. The expected output was
 * worked out from FORTRAN's rules and checked against gfortran: RL holds 60 times 1.5 and 40
 * times -2.0 (its first element grows by one after each call), E is stored column by column,
 * 'CDEFG' is cut to its element length and 'AB' padded with blanks. */
#include <stdio.h>

void tables(int *i, float r[], int k[], float e[][2], char *c, int c_l, char *s, int s_l);

int main(void)
{
    for (int call = 1; call <= 2; call++) {
        int i = 42, k[5];
        float r[100], e[3][2];
        char c[12], s[4];
        tables(&i, r, k, e, c, 4, s, 1);
        float sum = 0;
        for (int n = 0; n < 100; n++) sum += r[n];
        printf("call %d: i=%d r=%g %g %g %g sum=%g\n", call, i, r[0], r[59], r[60], r[99], sum);
        printf("  k=%d %d %d %d %d e=%g %g %g %g %g %g\n", k[0], k[1], k[2], k[3], k[4],
               e[0][0], e[0][1], e[1][0], e[1][1], e[2][0], e[2][1]);
        printf("  c=[%.12s] s=[%.4s]\n", c, s);
    }
    return 0;
}
