/* The second call stops the program (status 2): the line after it is never printed. */
#include <stdio.h>
#include <kvrt.h>

int jump(int *k);

int main(void)
{
    int k = 20;
    printf("jump %d\n", jump(&k));
    k = 7;
    printf("jump %d\n", jump(&k));
    return 0;
}
