/* Calls the translated branches and prints what they return; the values follow the FORTRAN
 * rules (checked against gfortran). */
#include <stdio.h>
#include <kvrt.h>

long isign3(long *i, float *x);
long icomp(long *j);
long iassgn(long *j);
long ilist(long *j);
long iblock(long *i, LOGICAL32 *l);

int main(void)
{
    long i, j;
    float x;
    LOGICAL32 l;
    for (i = -1; i <= 1; i++)
        for (x = -1; x <= 1; x++) printf("isign3 %ld %.0f %ld\n", i, x, isign3(&i, &x));
    for (j = 0; j <= 4; j++) printf("icomp %ld %ld\n", j, icomp(&j));
    for (j = 1; j <= 2; j++) printf("iassgn %ld %ld\n", j, iassgn(&j));
    for (j = 1; j <= 2; j++) printf("ilist %ld %ld\n", j, ilist(&j));
    for (i = -1; i <= 3; i++)
        for (l = 0; l <= 1; l++) printf("iblock %ld %ld %ld\n", i, (long)l, iblock(&i, &l));
    return 0;
}
