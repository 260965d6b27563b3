/* Calls the CHARACTER routines of prog.f with fixed-length buffers (a CHARACTER dummy argument
 * has no NUL) and prints them between brackets. The expected output was worked out from
 * FORTRAN's rules (a shorter value is padded with blanks, a longer one cut; a substring
 * assignment leaves the rest of the string alone) and checked against gfortran. */
#include <stdio.h>
#include <string.h>

void chars(char *s4, int s4_l, char *s8, int s8_l, char *s1, int s1_l, char *t, int t_l,
           char *u, int u_l, int *n);
void cats(char *a, int a_l, char *b, int b_l, char *v, int v_l, char *w, int w_l);

static void show(int t_len, int n)
{
    char s4[4], s8[8], s1[1], t[20], u[20];
    memset(s4, '.', sizeof s4), memset(s8, '.', sizeof s8), memset(s1, '.', sizeof s1);
    memset(t, '.', sizeof t), memset(u, '.', sizeof u);
    chars(s4, 4, s8, 8, s1, 1, t, t_len, u, 12, &n);
    printf("chars %d %d: [%.4s] [%.8s] [%.1s] [%.*s] [%.12s]\n", t_len, n, s4, s8, s1, t_len, t, u);
}

static void show_cats(const char *a, const char *b, int v_len)
{
    char v[20], w[6];
    memset(v, '.', sizeof v), memset(w, '.', sizeof w);
    cats((char *)a, (int)strlen(a), (char *)b, (int)strlen(b), v, v_len, w, 6);
    printf("cats [%s] [%s] %d: [%.*s] [%.6s]\n", a, b, v_len, v_len, v, w);
}

int main(void)
{
    show(10, 3);
    show(3, 5);
    show(1, 4);
    show_cats("AB", "C", 9);
    show_cats("ABCD", "EFG", 4);
    show_cats("X", "", 3);
    return 0;
}
