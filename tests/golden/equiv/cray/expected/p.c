/*Translated by KORVA, v5.0 (W), on 11/14/2023 at 22:13:20*/
/*KORVA Options SET: fxs=p fxv=% w=1*/
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <math.h>
#define ANSI_C_TARGET 1 /*ansi C (or better) required*/
#include <kvrt.h>
/*Cray/Sun POINTER: one C pointer per pair, named after the pointee;
 *the pointer variable is that pointer in assignments (cast to the
 *pointee's pointer type), in arithmetic and as an argument.
 */
void walk( float x[], long *n )
{
	char *t;
	float *b, *s;
	double (*m)[2];
	void next(), show();

	b = (float*)((long)x);
	s = (float*)((long)b + 8);
	*s = b[0] + m[1][1];
	m = (double(*)[2])(b);
	t = (char*)(0);
	next( &b );
	show( b, s, t,4 );
	return;
}
