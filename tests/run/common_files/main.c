/* Calls the routines of prog.f and sub.f, which share COMMON blocks, and prints what they see.
 * Expected output by hand: COMMON members are associated by their position in the block, so
 * /ORDER/ D, C in sub.f names the storage of C, D in prog.f, and E(3), E(4) of /SIZE/ lie past
 * the two elements prog.f declares (zero until PUT stores into them). */
#include <stdio.h>
#include <kvrt.h>

void setup(void);
double blank(void);
double sums(void);
void put(int *k, float *v);
double pick(int *k);
void swap(void);

int main(void)
{
    setup();
    printf("%g %g\n", sums(), blank());
    int three = 3;
    float nine = 9;
    put(&three, &nine);
    for (int k = 1; k <= 4; k++) printf("%g ", pick(&k));
    printf("\n");
    swap();
    printf("%g\n", blank());
    return 0;
}
