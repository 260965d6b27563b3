/*Translated by KORVA, v5.0 (W), on 11/14/2023 at 22:13:20*/
/*KORVA Options SET: ct=f*/
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <math.h>
#define ANSI_C_TARGET 1 /*ansi C (or better) required*/
#include <kvrt.h>
/*-CT=f: single precision library forms for REAL*4 arguments; casts and inline
 *specifics take no suffix.
 */
void sp( float *x, float *y, double *d )
{

	*x = sinf( *y ) + logf( *x ) + sqrtf( *y ) + fabsf( *x ) + signf( *x, 
	  *y );
	*x = fmax( *x, *y ) + (float)( *d ) + (float)( 1 );
	*d = sin( *d );
	return;
}
