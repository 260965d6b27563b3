/* Calls the array routine of prog.f and prints what it copied out of its local arrays. The
 * expected output was worked out from FORTRAN's rules (a scalar stored into a whole array sets
 * every element; CHARACTER elements are blank-padded) and checked against gfortran. */
#include <stdio.h>
#include <string.h>

typedef struct { float r, i; } c8;

void arrs(float *out, int *n, char *cout, int cout_l, c8 *z);

int main(void)
{
    float out[6];
    char cout[12];
    c8 z[2];
    int n = 6;
    memset(cout, '.', sizeof cout);
    arrs(out, &n, cout, 4, z);
    printf("out:");
    for (int i = 0; i < 6; i++) printf(" %.9g", out[i]);
    printf("\ncout: [%.4s] [%.4s] [%.4s]\n", cout, cout + 4, cout + 8);
    printf("z: (%.9g,%.9g) (%.9g,%.9g)\n", z[0].r, z[0].i, z[1].r, z[1].i);
    return 0;
}
