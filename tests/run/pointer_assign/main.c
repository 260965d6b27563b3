/* Calls the pointer routine of prog.f and prints what it computed through its pointers. The
 * expected output was worked out from FORTRAN's rules (a pointer to an array takes the
 * target's bounds, so PA(0) is the first element of TC(0:3)) and checked against gfortran. */
#include <stdio.h>

void ptrs(float *out, float *v);

int main(void)
{
    float out[4], v = 0.25f;
    ptrs(out, &v);
    printf("out: %.9g %.9g %.9g %.9g\n", out[0], out[1], out[2], out[3]);
    return 0;
}
