/*Translated by KORVA, v5.0 (W), on 11/14/2023 at 22:13:20*/
/*KORVA Options SET: fx=s*/
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <math.h>
#define ANSI_C_TARGET 1 /*ansi C (or better) required*/
#include <kvrt.h>
/*intrnsdef statements of the first file's macro file add a specific to a generic and new
 *intrinsics with their C texts.
 */
void defs( dbl_long *k, float *x, float *y, double *d )
{

	*k = labs8( *k ) + labs8( *k );
	*d = c_hypot( *x, *y ) + erf( *x );
	return;
}
