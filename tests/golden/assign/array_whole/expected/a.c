/*Translated by KORVA, v5.0 (W), on 11/14/2023 at 22:13:20*/
/*KORVA Options SET: fx=9*/
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <math.h>
#define ANSI_C_TARGET 1 /*ansi C (or better) required*/
#include <kvrt.h>
/*-FX=9: a whole array on the left takes a copy of a whole array of its shape (memcpy) or
 *one value in every element (a pointer loop); a dummy array counts its elements.
 */
#include <complx.h>
void s( float d[], float *x, complexf *z )
{
	char ca[5][4], cb[5][4], *_Pc0;
	long int k[3][2], _l0, *_Pl0;
	float a[10], b[10], *_Pf0;
	complexf za[4], *_Pz0;

	memcpy( a, b, sizeof(a) );
	for( _Pf0=a,_l0=sizeof(a)/sizeof(float); _l0 > 0; _l0-- )
		*_Pf0++ = *x + 1;
	for( _Pl0=k,_l0=sizeof(k)/sizeof(long); _l0 > 0; _l0-- )
		*_Pl0++ = 7;
	for( _Pz0=za,_l0=sizeof(za)/sizeof(complexf); _l0 > 0; _l0-- )
		*_Pz0++ = ftocf(*x,0.);
	memcpy( ca, cb, sizeof(ca) );
	for( _Pc0=ca,_l0=sizeof(ca)/4; _l0 > 0; _l0-- )
		fchrlcpy( _Pc0, 4, "XY", 2 ), _Pc0 += 4;
	for( _Pf0=d,_l0=10; _l0 > 0; _l0-- )
		*_Pf0++ = 2.5;
	return;
}
