/* Calls the translated functions and prints what they return. */
#include <stdio.h>
#include <kvrt.h>

int nval(void);
double sf(float *y);
LOGICAL32 same(char *a, int a_L, char *s, int s_L);

int main(void)
{
    float y = 1.5f;
    printf("%d\n", nval());
    printf("%.2f\n", sf(&y));
    printf("%d %d\n", (int)same("abcd", 4, "abcd", 4), (int)same("abce", 4, "abcd", 4));
    printf("%d\n", (int)same("abcd", 4, "abc", 3));
    return 0;
}
