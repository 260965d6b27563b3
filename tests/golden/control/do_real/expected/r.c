/*Translated by KORVA, v5.0 (W), on 11/14/2023 at 22:13:20*/
/*KORVA Options SET: none*/
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <math.h>
#define ANSI_C_TARGET 1 /*ansi C (or better) required*/
#include <kvrt.h>
/*REAL and DOUBLE PRECISION loop variables count their trips, and a
 *negative REAL step counts down.
 */
void r( float *xn, double *d )
{
	long int _d_m, _do0, _do1, _do2, _do3;
	float x, _do4;
	double y, _d_l;

	for( x=1.,_do0=DOCNT(x,0.,-0.5); _do0 > 0 ; x += -0.5,_do0-- ){
	}
	for( x=0.,_do1=DOCNT(x,1.,0.1); _do1 > 0 ; x += 0.1,_do1-- ){
	}
	for( y=1.e0,_do2=DOCNT(y,*d,1); _do2 > 0 ; y += 1,_do2-- ){
	}
	for( x=1.,_do3=DOCNT(x,*xn,_do4=*xn/4); _do3 > 0 ; x += _do4,_do3-- ){
	}
	return;
}
