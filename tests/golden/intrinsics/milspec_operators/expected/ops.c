/*Translated by KORVA, v5.0 (W), on 11/14/2023 at 22:13:20*/
/*KORVA Options SET: fx=m op=i*/
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <math.h>
#define ANSI_C_TARGET 1 /*ansi C (or better) required*/
#include <kvrt.h>
/*-FX=m -OP=i: MOD of integers and the bit functions become C operators; ISHFT by a
 *negative literal shifts the unsigned value; other shift counts stay calls.
 */
void ops( long *i, long *j, long *n, float *x, float *y )
{
	long int k, l;

	k = 2*(*i%*j);
	*x = fmod( *x, *y );
	k = 2*(*i&(*j + 1)) + (*i|*j) + (*i^3);
	k = ~*i + (*i << 3) + ((unsigned long)*i >> 2);
	k = ishft( *i, *n ) + ibits( *i, 2, 3 ) + ishftc( *i, *n, 8 );
	l = btest( *i, *n );
	return;
}
