/* Calls the translated routines and prints what they return; the values follow the FORTRAN
 * rules (checked against gfortran). */
#include <stdio.h>
#include <kvrt.h>

long ialt(long *i);
long ipass(long *k);
long ientry(void);

int main(void)
{
    long i;
    for (i = 0; i <= 3; i++) printf("ialt %ld %ld\n", i, ialt(&i));
    i = 5;
    printf("ipass %ld\n", ipass(&i));
    printf("ientry %ld\n", ientry());
    return 0;
}
