/*Translated by KORVA, v5.0 (W), on 11/14/2023 at 22:13:20*/
/*KORVA Options SET: fx=9*/
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <math.h>
#define ANSI_C_TARGET 1 /*ansi C (or better) required*/
#include <kvrt.h>
void al( long *n, long *m )
{
	charptra c={0};
	long int ist, *q=NULL, t[10], _aerr;
	longptra p={0};
	floatptra a={0};
/* With *m = 2 and *n = 3, A has rows 0..2 and columns 1..3, so NELEM_A is 9 and A(0,3) is
   a.p[(0-0)*3 + (3-1)], that is a.p[2]. */
#define NELEM_A (a.u0-a.l0+1)*(a.u1-a.l1+1)
#define A(I_,J_)  (*(a.p + (I_-a.l0)*(a.u1-a.l1+1)+(J_-a.l1)))
#define NELEM_C (c.u0-c.l0+1)
#define C(I_,J_)  (c.p + (I_-c.l0)*(c.u1-c.l1+1)+(J_-c.l1))
#define NELEM_P (p.u0-p.l0+1)
#define P(I_)  (*(p.p + (I_-p.l0)))

	a.u0 = *m;  a.l0 = 0;
	a.u1 = *n;  a.l1 = 1;
	a.p = calloc(NELEM_A,sizeof(float));
	 _aerr = (a.p==NULL) ? 1 : 0;
	c.u0 = *n;  c.l0 = 1;
	c.u1 = 8;  c.l1 = 1;
	/* Each C element is a row of 8 characters, so NELEM_C rows need NELEM_C*8 bytes. */
	c.p = calloc(NELEM_C*8,sizeof(char));
	 _aerr = (c.p==NULL) ? 1 : _aerr;
	/* ist keeps the result of the first two allocations before _aerr restarts at 0 for p. */
	ist = _aerr;
	/* P's subscripts run from -1 to *n, so P(-1) is p.p[0]. */
	p.u0 = *n;  p.l0 = -1;
	p.p = calloc(NELEM_P,sizeof(long));
	 _aerr = (p.p==NULL) ? 1 : 0;
	if( _aerr ) exit(1); /*alloc error*/
	q = calloc(1,sizeof(long));
	 _aerr = (q==NULL) ? 1 : 0;
	if( _aerr ) exit(1); /*alloc error*/
	A(0,*n) = P(-1);
	fchrlcpy( C(*n,1), 8, "ABC", 3 );
	p.p = NULL;
	q = NULL;
	free((void*)a.p);  a.p=NULL;
	free((void*)c.p);  c.p=NULL;
	return;
#undef	P
#undef	NELEM_P
#undef	C
#undef	NELEM_C
#undef	A
#undef	NELEM_A
}
