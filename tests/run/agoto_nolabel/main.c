/* The second call stops the program (status 2): the line after it is never printed. */
#include <stdio.h>
#include <kvrt.h>

long jump(long *k);

int main(void)
{
    long k = 20;
    printf("jump %ld\n", jump(&k));
    k = 7;
    printf("jump %ld\n", jump(&k));
    return 0;
}
