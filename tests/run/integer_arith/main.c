/* Calls the integer routines of prog.f and prints their results; the expected output was
 * worked out by hand from FORTRAN's rules (integer division truncates toward zero, a negative
 * power of an integer other than 1 and -1 is 0) and checked against gfortran. */
#include <stdio.h>

void ints(int *i, int *j, int *isum, int *idif, int *iprd, int *iquo, int *ineg,
          int *imix);
void kinds(signed char *b, short *h, int *k, signed char *bsum, short *hprd, long long *kbig,
           long long *kquo);
void ipows(int *i, int *n, int *p1, int *p2, int *p3, int *p4, int *p5);

static void show_ints(int i, int j)
{
    int s, d, p, q, n, m;
    ints(&i, &j, &s, &d, &p, &q, &n, &m);
    printf("ints %d %d: %d %d %d %d %d %d\n", i, j, s, d, p, q, n, m);
}

static void show_kinds(signed char b, short h, int k)
{
    signed char bs;
    short hp;
    long long kb, kq;
    kinds(&b, &h, &k, &bs, &hp, &kb, &kq);
    printf("kinds %d %d %d: %d %d %lld %lld\n", b, h, k, bs, hp, kb, kq);
}

static void show_powers(int i, int n)
{
    int p1, p2, p3, p4, p5;
    ipows(&i, &n, &p1, &p2, &p3, &p4, &p5);
    printf("powers %d %d: %d %d %d %d %d\n", i, n, p1, p2, p3, p4, p5);
}

int main(void)
{
    show_ints(17, 5);
    show_ints(-17, 5);
    show_ints(17, -5);
    show_ints(-7, -2);
    show_kinds(40, 300, 12345);
    show_kinds(-90, -2, 7);
    show_powers(3, 4);
    show_powers(-2, 3);
    show_powers(-1, 5);
    show_powers(1, 7);
    show_powers(5, 0);
    show_powers(0, 0);
    return 0;
}
