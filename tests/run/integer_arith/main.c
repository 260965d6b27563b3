/* Calls the integer routines of prog.f and prints their results; the expected output was
 * worked out by hand from FORTRAN's rules (integer division truncates toward zero, a negative
 * power of an integer other than 1 and -1 is 0) and checked against gfortran. */
#include <stdio.h>

void ints(long *i, long *j, long *isum, long *idif, long *iprd, long *iquo, long *ineg,
          long *imix);
void kinds(signed char *b, short *h, long *k, signed char *bsum, short *hprd, long long *kbig,
           long long *kquo);
void ipows(long *i, long *n, long *p1, long *p2, long *p3, long *p4, long *p5);

static void show_ints(long i, long j)
{
    long s, d, p, q, n, m;
    ints(&i, &j, &s, &d, &p, &q, &n, &m);
    printf("ints %ld %ld: %ld %ld %ld %ld %ld %ld\n", i, j, s, d, p, q, n, m);
}

static void show_kinds(signed char b, short h, long k)
{
    signed char bs;
    short hp;
    long long kb, kq;
    kinds(&b, &h, &k, &bs, &hp, &kb, &kq);
    printf("kinds %d %d %ld: %d %d %lld %lld\n", b, h, k, bs, hp, kb, kq);
}

static void show_powers(long i, long n)
{
    long p1, p2, p3, p4, p5;
    ipows(&i, &n, &p1, &p2, &p3, &p4, &p5);
    printf("powers %ld %ld: %ld %ld %ld %ld %ld\n", i, n, p1, p2, p3, p4, p5);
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
