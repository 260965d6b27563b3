/* Calls the routine of prog.f three times and prints what it returns. The expected output was
 * worked out from FORTRAN's rules: DATA values are there at the first call, and the routine's
 * locals keep the values it leaves in them (a Hollerith fills an INTEGER's storage with its
 * characters; K starts at the PARAMETER NK = 10). */
#include <stdio.h>
#include <string.h>

void nextv(int *n, float *x, double *d, char *c, int c_l, int *h, int *t);

int main(void)
{
    for (int call = 1; call <= 3; call++) {
        int n, h, t;
        float x;
        double d;
        char c[6] = "-----";
        nextv(&n, &x, &d, c, 5, &h, &t);
        printf("call %d: %d %g %g [%.5s] [%.4s] %s\n", call, n, x, d, c, (char *)&h,
               t ? "T" : "F");
    }
    return 0;
}
