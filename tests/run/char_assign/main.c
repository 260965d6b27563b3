/* Calls the CHARACTER routine of prog.f with fixed-length buffers (a CHARACTER dummy argument
 * has no NUL) and prints them between brackets. The expected output was worked out from
 * FORTRAN's rules (a shorter value is padded with blanks, a longer one cut; a substring
 * assignment leaves the rest of the string alone) and checked against gfortran. */
#include <stdio.h>
#include <string.h>

void chars(char *s4, int s4_l, char *s8, int s8_l, char *s1, int s1_l, char *t, int t_l,
           char *u, int u_l, long *n);

static void show(int t_len, long n)
{
    char s4[4], s8[8], s1[1], t[20], u[20];
    memset(s4, '.', sizeof s4), memset(s8, '.', sizeof s8), memset(s1, '.', sizeof s1);
    memset(t, '.', sizeof t), memset(u, '.', sizeof u);
    chars(s4, 4, s8, 8, s1, 1, t, t_len, u, 12, &n);
    printf("chars %d %ld: [%.4s] [%.8s] [%.1s] [%.*s] [%.12s]\n", t_len, n, s4, s8, s1, t_len, t, u);
}

int main(void)
{
    show(10, 3);
    show(3, 5);
    show(1, 4);
    return 0;
}
